#pragma once
// Symbols of the shared libraries are hidden unless marked with QV_API.
#define QV_API __attribute__((visibility("default")))
