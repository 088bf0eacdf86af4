// Starting programs and opening web pages through the shell. The setup
// never waits for what it starts; a failed start is shown to the user and
// fails nothing else.
#pragma once

#include <string>

#include "support/win32/windows_api.h"

namespace jobs::win32 {

// Opens the address with the shell's "open" verb (the user's browser).
void OpenHttp(const std::string& address, HWND window = nullptr);

// Opens the program with the parameters in `directory`, shown as
// `showCommand` (SW_...).
void RunProgram(const std::string& program, const std::string& parameters, const std::string& directory,
                int showCommand, HWND window = nullptr);

// The shell's "open" of a file or address; returns the shell's result
// (above 32 on success, a failure number from 0 to 32 otherwise).
int ShellOpen(const std::string& file, const std::string& parameters, const std::string& directory,
              int showCommand, HWND window = nullptr);

}  // namespace jobs::win32
