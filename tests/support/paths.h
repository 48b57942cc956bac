// Where the tests find their fixtures and what the build made.
#pragma once

#include "platform/types.h"

// `relative` is a path from the top of the source tree.
NativePath SourcePath(const NativePath& relative);

// `relative` is a path from the build directory, such as "bin/tarvenix".
NativePath BuildPath(const NativePath& relative);
