// Resource ids shared by kestrova.rc and the sources.
#pragma once

#define IDI_KESTROVA 1
