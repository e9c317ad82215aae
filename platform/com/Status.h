#pragma once
// Status codes of every interface operation. 5023 and 1413 are plain positive numbers, so
// statuses are always compared with S_OK exactly; SUCCEEDED/FAILED are deliberately absent.
#include "platform/com/ComTypes.h"

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT ERROR_INVALID_STATE = 5023;
constexpr HRESULT ERROR_INVALID_INDEX = 1413;
constexpr HRESULT DISP_E_PARAMNOTOPTIONAL = static_cast<HRESULT>(0x8002000Fu);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);

static_assert(static_cast<uint32_t>(DISP_E_PARAMNOTOPTIONAL) == 0x8002000Fu);
static_assert(static_cast<uint32_t>(DISP_E_BADINDEX) == 0x8002000Bu);
static_assert(static_cast<uint32_t>(E_NOTIMPL) == 0x80004001u);
static_assert(static_cast<uint32_t>(E_NOINTERFACE) == 0x80004002u);
static_assert(static_cast<uint32_t>(E_UNEXPECTED) == 0x8000FFFFu);
static_assert(static_cast<uint32_t>(E_OUTOFMEMORY) == 0x8007000Eu);
