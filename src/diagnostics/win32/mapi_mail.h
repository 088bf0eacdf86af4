// The mail layer over the system's Simple MAPI client: one message at a
// time, composed step by step and handed to the client. Without a usable
// MAPI32.DLL every operation after mailBegin returns false and nothing is
// sent.
#pragma once

#include <string>

namespace diagnostics::win32 {

bool mailBegin();
bool mailSetRecipient(const std::string& address);
bool mailSetSubject(const std::string& text);
bool mailSetBody(const std::string& text);
// The client shows the composed mail to the user before it is sent.
bool mailShowDialog();
bool mailAddAttachment(const std::string& path, const std::string& displayName);
// Packs the file into a zip archive in the temporary folder and attaches that.
bool mailAddZippedAttachment(const std::string& path);
bool mailSend();

}  // namespace diagnostics::win32
