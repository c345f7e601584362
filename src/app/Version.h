/*
 * Holds the name and version that main() gives to QApplication.
 */
#pragma once

constexpr const char* kProgramName = "Norvexa";
constexpr const char* kProgramVersion = "1.1.0 local";
