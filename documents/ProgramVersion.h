#pragma once

// This build's version: as people read it, and in the form the maker's version file uses
// (major, two-digit minor and three-digit build joined by "_"), which compares as text.
constexpr const char* kProgramVersion = "3.0.0";
constexpr const char* kProgramVersionText = "3_00_000";
