/*
 * Builds one support mail at a time through the system's Simple MAPI and sends it. mailBegin loads
 * the MAPI library once and starts an empty message in process-wide state. The setters and
 * attachment calls fill the message and fail while none is open. mailSend fills a missing
 * recipient and subject with defaults, logs on, sends, drops the message and logs off. Texts stay
 * UTF-8 until the send converts them to ANSI, and progress and failures go to the mail log's
 * hooks.
 */
#include "diagnostics/win32/mapi_mail.h"

#include <memory>
#include <vector>

#include "diagnostics/mail_errors.h"
#include "diagnostics/mail_log.h"
#include "diagnostics/win32/zip_one_file.h"
#include "jobs/win32/system_paths.h"
#include "run_state/variables.h"
#include "support/format.h"
#include "support/path_text.h"
#include "support/win32/ansi_code_page.h"
#include "support/win32/files.h"
#include "support/win32/handles.h"
#include "support/win32/system_library.h"
#include "support/win32/wide.h"
#include "support/win32/windows_api.h"

// After the gateway, which brings the types it needs.
#include <mapi.h>

namespace diagnostics::win32 {
namespace {

constexpr char kDefaultSubject[] = "We have a problem";
// With the added -NN.zip of 7 characters, a display name stays within 246 characters.
constexpr std::size_t kMaxDisplayStem = 239;

// The loaded client library and its session; all functions present or none.
struct Logon {
    support::win32::ModuleHandle library;
    LPMAPILOGON MAPILogon = nullptr;
    LPMAPILOGOFF MAPILogoff = nullptr;
    LPMAPISENDMAIL MAPISendMail = nullptr;
    LPMAPISENDDOCUMENTS MAPISendDocuments = nullptr;
    LPMAPIFINDNEXT MAPIFindNext = nullptr;
    LPMAPIREADMAIL MAPIReadMail = nullptr;
    LPMAPISAVEMAIL MAPISaveMail = nullptr;
    LPMAPIDELETEMAIL MAPIDeleteMail = nullptr;
    LPMAPIFREEBUFFER MAPIFreeBuffer = nullptr;
    LPMAPIADDRESS MAPIAddress = nullptr;
    LPMAPIDETAILS MAPIDetails = nullptr;
    LPMAPIRESOLVENAME MAPIResolveName = nullptr;
    // 0 means no session. Send logs on while it is 0, and mailSend logs off and resets it.
    LHANDLE session = 0;

    template <typename F>
    bool Resolve(F& function, const char* name) {
        return support::win32::ResolveFunction(library.Get(), name, function);
    }

    bool Load() {
        library = support::win32::LoadSystemLibrary("MAPI32.DLL");
        // The && chain stops at the first missing function. mailBegin then drops this Logon, so a
        // partly loaded library is never used and the next mailBegin loads again.
        return library && Resolve(MAPILogon, "MAPILogon") && Resolve(MAPILogoff, "MAPILogoff") &&
               Resolve(MAPISendMail, "MAPISendMail") && Resolve(MAPISendDocuments, "MAPISendDocuments") &&
               Resolve(MAPIFindNext, "MAPIFindNext") && Resolve(MAPIReadMail, "MAPIReadMail") &&
               Resolve(MAPISaveMail, "MAPISaveMail") && Resolve(MAPIDeleteMail, "MAPIDeleteMail") &&
               Resolve(MAPIFreeBuffer, "MAPIFreeBuffer") && Resolve(MAPIAddress, "MAPIAddress") &&
               Resolve(MAPIDetails, "MAPIDetails") && Resolve(MAPIResolveName, "MAPIResolveName");
    }
};

struct Attachment {
    std::string path;
    std::string name;
};

struct Message {
    std::string recipient;
    std::string subject;
    std::string body;
    std::vector<Attachment> attachments;
    bool dialog = false;
};

struct MailState {
    std::unique_ptr<Logon> logon;
    std::unique_ptr<Message> message;
    // mailBegin does not reset this count, so zip names and display numbers keep counting across
    // the messages of the process.
    std::uint32_t attachmentCount = 0;
    bool recipientSet = false;
    bool subjectSet = false;
};

MailState& State() {
    static MailState state;
    return state;
}

// Null before a successful mailBegin and again after mailSend, which drops the message while the
// logon stays loaded.
Message* CurrentMessage() { return State().logon ? State().message.get() : nullptr; }

// The MAPI client reads ANSI texts; they live as long as the call.
struct AnsiMessage {
    explicit AnsiMessage(const Message& message)
        : subject(support::win32::Utf8ToAnsi(message.subject)),
          body(support::win32::Utf8ToAnsi(message.body)),
          name(support::win32::Utf8ToAnsi(message.recipient)),
          address("SMTP:" + name) {
        for (const Attachment& a : message.attachments) {
            paths.push_back(support::win32::Utf8ToAnsi(a.path));
            names.push_back(support::win32::Utf8ToAnsi(a.name));
        }
        // The file entries are built only after every path and name is in place. Pushing into the
        // string vectors may move the strings, which would leave earlier pointers dangling.
        for (std::size_t i = 0; i < paths.size(); ++i) {
            files.push_back(MapiFileDesc{0, 0, static_cast<ULONG>(-1), paths[i].data(), names[i].data(), nullptr});
        }
        // The recipient's display name is also its address, given with the SMTP: prefix.
        recipient = MapiRecipDesc{0, MAPI_TO, name.data(), address.data(), 0, nullptr};
        mapi = MapiMessage{};
        mapi.lpszSubject = subject.data();
        mapi.lpszNoteText = body.data();
        mapi.nRecipCount = 1;
        mapi.lpRecips = &recipient;
        mapi.nFileCount = static_cast<ULONG>(files.size());
        mapi.lpFiles = files.empty() ? nullptr : files.data();
    }
    std::string subject, body, name, address;
    std::vector<std::string> paths, names;
    std::vector<MapiFileDesc> files;
    MapiRecipDesc recipient{};
    // The MAPI structures point into this object's own strings, so it must stay where it was built
    // until the send returns.
    MapiMessage mapi{};
};

ULONG Send(Logon& logon, const Message& message) {
    const ULONG_PTR parent = reinterpret_cast<ULONG_PTR>(::GetDesktopWindow());
    // An existing session is reused. Otherwise a shared logon is tried, then a new session, and if
    // both fail the send still proceeds with session 0.
    if (!logon.session && logon.MAPILogon(parent, nullptr, nullptr, MAPI_LOGON_UI, 0, &logon.session) != 0) {
        logon.session = 0;
        if (logon.MAPILogon(parent, nullptr, nullptr, MAPI_LOGON_UI | MAPI_NEW_SESSION, 0, &logon.session) != 0) {
            logon.session = 0;
        }
    }
    std::string directory;
    // The directory is restored only if it could be read before the send.
    const bool keptDirectory = support::files::CurrentDirectory(directory);
    AnsiMessage ansi(message);
    const ULONG result = logon.MAPISendMail(logon.session, parent, &ansi.mapi, message.dialog ? MAPI_DIALOG : 0, 0);
    // Some clients change the current directory while they show their dialog.
    if (keptDirectory) support::files::ChangeCurrentDirectory(directory);
    return result;
}

}  // namespace

bool mailBegin() {
    MailProgress("mail: begin\n");
    MailState& state = State();
    if (!state.logon) {
        auto logon = std::make_unique<Logon>();
        if (logon->Load()) state.logon = std::move(logon);
    }
    if (!state.logon) return false;
    // A new mailBegin discards any unsent message and forgets whether recipient and subject were
    // set.
    state.message = std::make_unique<Message>();
    state.recipientSet = state.subjectSet = false;
    return true;
}

bool mailSetRecipient(const std::string& address) {
    Message* message = CurrentMessage();
    if (!message) return false;
    message->recipient = address;
    State().recipientSet = true;
    return true;
}

bool mailSetSubject(const std::string& text) {
    Message* message = CurrentMessage();
    if (!message) return false;
    message->subject = text;
    State().subjectSet = true;
    return true;
}

bool mailSetBody(const std::string& text) {
    Message* message = CurrentMessage();
    if (!message) return false;
    message->body = text;
    return true;
}

bool mailShowDialog() {
    Message* message = CurrentMessage();
    if (!message) return false;
    message->dialog = true;
    return true;
}

bool mailAddAttachment(const std::string& path, const std::string& displayName) {
    Message* message = CurrentMessage();
    if (!message) return false;
    ++State().attachmentCount;
    // The path is made absolute now, so a later change of the current directory does not change
    // which file is sent.
    message->attachments.push_back({jobs::win32::AbsolutePath(path), displayName});
    return true;
}

bool mailAddZippedAttachment(const std::string& path) {
    if (!CurrentMessage()) return false;
    std::string temp;
    if (!support::files::TempDirectory(temp)) return false;
    const std::uint32_t count = State().attachmentCount;
    // For example, the third attachment finds a count of 2, so C:\logs\run.txt is zipped to
    // <temp>\-tmp-extroversion-a2.zip and shown as run-02.zip; mailAddAttachment then raises the
    // count.
    const std::string archive = support::path::Join(temp, support::Format("-tmp-extroversion-a%d.zip", count));
    if (!zipOneFile(path, archive)) return false;
    std::string stem(support::path::RemoveExtension(support::path::FilePart(path)));
    if (stem.size() > kMaxDisplayStem) stem.resize(kMaxDisplayStem);
    return mailAddAttachment(archive, stem + support::Format("-%02d.zip", count));
}

bool mailSend() {
    MailState& state = State();
    Message* message = CurrentMessage();
    if (!message) return false;
    MailProgress("mail: build ... ");
    // Defaults apply only to parts never set since mailBegin, so an explicitly set empty subject
    // stays empty.
    if (!state.recipientSet) message->recipient = run_state::kMakerSupportAddress;
    if (!state.subjectSet) message->subject = kDefaultSubject;
    MailProgress("send ...");
    const ULONG result = Send(*state.logon, *message);
    // The message is dropped whatever the result, so a failed send needs a new mailBegin.
    state.message.reset();
    if (state.logon->session) {
        state.logon->MAPILogoff(state.logon->session, 0, 0, 0);
        state.logon->session = 0;
    }
    MailProgress("done\n");
    if (result == SUCCESS_SUCCESS) return true;
    const std::int32_t code = MailErrorFromMapi(result);
    // The text is capped at 800 characters, and the raw MAPI result follows in decimal and hex.
    MailError("mail: [%d] %.800s, SysErr=%d [%#x]\n", code, MailErrorText(code), result, result);
    return false;
}

}  // namespace diagnostics::win32
