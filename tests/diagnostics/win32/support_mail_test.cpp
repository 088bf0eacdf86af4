/*
 * Drives the support mail end to end against a fake MAPI library. The suite registers that library
 * as the machine's default mail client, and environment variables tell it where to log its calls
 * and what result to return; each test then reads that log and the protocol file. MailTest gives
 * every test a scratch folder, a variable table with recipient, subject and title, and a started
 * protocol holding one line to be zipped. The SupportMailWithout cases run only in separate
 * processes named by NM_MAIL_CASE.
 */
#include "diagnostics/win32/support_mail.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "diagnostics/win32/mapi_mail.h"
#include "run_state/protocol.h"
#include "run_state/scratch_protocol_environment.h"
#include "run_state/scripted_requester.h"
#include "run_state/variables.h"
#include "support/win32/windows_api.h"

namespace diagnostics::win32 {
namespace {

constexpr wchar_t kClientsKey[] = L"Software\\Clients\\Mail";
constexpr wchar_t kFakeClient[] = L"Nivelmark Test Mail";

// Reads the whole file as bytes; a missing file gives an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The default mail client of the machine, set for a test suite and put back after it.
class DefaultMailClient {
public:
    // Creates the key if needed, remembers any current default, then installs the given client or,
    // for nullptr, removes the default.
    explicit DefaultMailClient(const wchar_t* client) {
        ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, kClientsKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        wchar_t old[256] = {};
        // RegQueryValueExW takes the buffer size in bytes, 512 here for 256 wide characters.
        DWORD size = sizeof old;
        hadOld_ =
            ::RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
        old_ = old;
        if (client) {
            Set(client);
        } else {
            ::RegDeleteValueW(key_, nullptr);
        }
    }
    // Puts back the remembered default, or removes the value when there was none before.
    ~DefaultMailClient() {
        if (hadOld_) {
            Set(old_.c_str());
        } else {
            ::RegDeleteValueW(key_, nullptr);
        }
        ::RegCloseKey(key_);
    }

private:
    // The size counts bytes including the terminator: a 5-character name takes (5 + 1) * 2 = 12.
    void Set(const wchar_t* client) {
        ::RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(client),
                         static_cast<DWORD>((wcslen(client) + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = nullptr;
    bool hadOld_ = false;
    std::wstring old_;
};

class MailTest : public run_state::testing::ScratchFolderTest {
protected:
    void SetUp() override {
        ScratchFolderTest::SetUp();
        folder_ = root_.string();
        mapiLog_ = folder_ + "\\mapi.log";
        ::SetEnvironmentVariableA("NM_FAKE_MAPI_LOG", mapiLog_.c_str());
        ::SetEnvironmentVariableA("NM_FAKE_MAPI_RESULT", nullptr);
        run_state::CreateVariableTable();
        run_state::SetVariableText(run_state::kVarSupportMail, "help@example.test");
        // The subject carries %k63, which the expected log shows replaced by variable 63's text.
        run_state::SetVariableText(run_state::kVarSupportSubject, "Install-Support :: %k63");
        run_state::SetVariableText(run_state::kVarSupportTitle, "Install-Support");
        run_state::SetVariableText(63, "Nivelmark");
        protocolFile_ = folder_ + "\\nivelmark-protocol.txt";
        environment_ = std::make_unique<run_state::testing::ScratchProtocolEnvironment>(root_);
        // The protocol is started before anything is logged; the logged line gives the zipped file
        // some content.
        run_state::ProtocolStart(*environment_, protocolFile_);
        run_state::LogPlain(nullptr, "Copy job failed\n");
    }
    void TearDown() override {
        run_state::ReleaseVariableTable();
        ::SetEnvironmentVariableA("NM_FAKE_MAPI_LOG", nullptr);
        ScratchFolderTest::TearDown();
    }
    // Closes the protocol first so every line is in the file before it is read.
    std::string Protocol() {
        run_state::ProtocolClose();
        return ReadAll(protocolFile_);
    }

    std::string folder_, mapiLog_, protocolFile_;
    std::unique_ptr<run_state::testing::ScratchProtocolEnvironment> environment_;
};

class SupportMail : public MailTest {
protected:
    // Runs once before the suite: registers the fake client with its library path from the build,
    // then makes it the default.
    static void SetUpTestSuite() {
        HKEY client = nullptr;
        const std::wstring key = std::wstring(kClientsKey) + L"\\" + kFakeClient;
        ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &client, nullptr);
        const std::string dll = NM_FAKE_MAPI_DLL;
        ::RegSetValueExA(client, "DLLPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(dll.c_str()),
                         static_cast<DWORD>(dll.size() + 1));
        ::RegCloseKey(client);
        // Held on the heap because the suite's static hooks create and destroy it, so the previous
        // default comes back only at the suite's end.
        defaultClient_ = new DefaultMailClient(kFakeClient);
    }
    static void TearDownTestSuite() {
        // Deleted first so the previous default is back before the fake client's key is removed.
        delete defaultClient_;
        const std::wstring key = std::wstring(kClientsKey) + L"\\" + kFakeClient;
        ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, key.c_str());
    }
    static inline DefaultMailClient* defaultClient_ = nullptr;
};

TEST_F(SupportMail, TheClientGetsTheZippedProtocolToShowBeforeSending) {
    ASSERT_TRUE(sendSupportMail()) << Protocol();
    const std::string log = ReadAll(mapiLog_);
    std::smatch file;
    // Captures the temporary archive path with its number, and the attachment name after the bar.
    ASSERT_TRUE(std::regex_search(log, file, std::regex(R"(file=(.*\\-tmp-extroversion-a(\d+)\.zip)\|(.*)\n)"))) << log;
    // The attachment is named after the protocol, with 0 and the same number as the temporary
    // file.
    EXPECT_EQ(file[3].str(), "nivelmark-protocol-0" + file[2].str() + ".zip");
    const std::string expected =
        "logon 1\nsend session=42 flags=8\nsubject=Install-Support :: Nivelmark\n"
        "body=Install-Support\nto=1|help@example.test|SMTP:help@example.test\n" +
        file[0].str() + "logoff 42\n";
    EXPECT_EQ(log, expected);

    const std::string archive = ReadAll(file[1].str());
    // A zip local header begins with PK\x03\x04 and has a 30-byte fixed part, so the first entry's
    // name starts at offset 30 and is 22 characters here.
    EXPECT_EQ(archive.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(archive.substr(30, 22), "nivelmark-protocol.txt");
    const std::string protocol = Protocol();
    EXPECT_NE(protocol.find("mail: begin"), std::string::npos) << protocol;
    EXPECT_NE(protocol.find("Zip \"" + protocolFile_ + "\" -> \"" + file[1].str() + "\""), std::string::npos)
        << protocol;
    EXPECT_NE(protocol.find("done"), std::string::npos) << protocol;
    ::DeleteFileA(file[1].str().c_str());
}

TEST_F(SupportMail, ARefusalOfTheClientIsOneErrorLine) {
    ::SetEnvironmentVariableA("NM_FAKE_MAPI_RESULT", "1");
    EXPECT_FALSE(sendSupportMail());
    const std::string protocol = Protocol();
    // MAPI result 1 becomes code 13 with its text, and the raw result follows in decimal and hex.
    EXPECT_NE(protocol.find("mail: [13] The user canceled one of the dialog boxes, SysErr=1 [0x1]\n"),
              std::string::npos)
        << protocol;
}

TEST_F(SupportMail, AMailThatCannotBeHandedOverIsAnErrorNotice) {
    run_state::SetVariableText(142, "Error while generating e-mail.");
    ::SetEnvironmentVariableA("NM_FAKE_MAPI_RESULT", "26");
    run_state::testing::ScriptedRequester requester;
    // Result 26 makes StartSupportMail show exactly one error requester with variable 142's text.
    StartSupportMail();
    ASSERT_EQ(requester.asked.size(), 1u);
    EXPECT_EQ(requester.asked[0].kind, run_state::RequesterKind::Error);
    EXPECT_EQ(requester.asked[0].body, "Error while generating e-mail.");

    ::SetEnvironmentVariableA("NM_FAKE_MAPI_RESULT", nullptr);
    StartSupportMail();
    EXPECT_EQ(requester.asked.size(), 1u) << "no notice when the client took the mail";
}

TEST_F(SupportMail, WithoutRecipientAndSubjectTheMakersSupportGetsIt) {
    // Called directly, these two steps send a fixed subject, an empty body and a fixed recipient,
    // not the variables set in SetUp.
    ASSERT_TRUE(mailBegin());
    ASSERT_TRUE(mailSend());
    const std::string log = ReadAll(mapiLog_);
    EXPECT_NE(log.find("subject=We have a problem\nbody=\nto=1|support@quorin.example|SMTP:support@quorin.example\n"),
              std::string::npos)
        << log;
}

// Run in processes of their own (see tests/CMakeLists.txt), named by NM_MAIL_CASE.
class SupportMailWithout : public MailTest {
protected:
    void SetUp() override {
        const char* mailCase = std::getenv("NM_MAIL_CASE");
        // Skipped before MailTest::SetUp runs, so no scratch folder or protocol is made in the
        // ordinary run.
        if (!mailCase) GTEST_SKIP() << "needs a process of its own";
        mailCase_ = mailCase;
        MailTest::SetUp();
    }
    std::string mailCase_;
};

TEST_F(SupportMailWithout, AClientOrItsLibraryNothingIsSent) {
    if (mailCase_ == "no-provider") {
        // With no default client the send fails with code 4 and the raw result 26.
        const DefaultMailClient none(nullptr);
        EXPECT_FALSE(sendSupportMail());
        const std::string protocol = Protocol();
        EXPECT_NE(protocol.find("mail: [4] The operation was not supported by the underlying messaging system., "
                                "SysErr=26 [0x1a]\n"),
                  std::string::npos)
            << protocol;
    } else {
        // Any other case name: the mail begins but stops before zipping and building, and a later
        // mailSend fails as well.
        EXPECT_FALSE(sendSupportMail());
        const std::string protocol = Protocol();
        EXPECT_NE(protocol.find("mail: begin"), std::string::npos) << protocol;
        EXPECT_EQ(protocol.find("Zip "), std::string::npos) << protocol;
        EXPECT_EQ(protocol.find("mail: build"), std::string::npos) << protocol;
        EXPECT_FALSE(mailSend());
    }
}

}  // namespace
}  // namespace diagnostics::win32
