// The whole Win32-shaped API of the platform.
#pragma once

#include "Win32Messages.h"
#include "Win32Styles.h"
#include "Win32Types.h"
#include "WinBase.h"
#include "WinGdi.h"
#include "WinUser.h"
