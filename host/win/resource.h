#pragma once
// Resource ids of the Windows executable.
#define IDI_APP_ICON 101
