/*
 * Puts the SOURCE_DIR or BUILD_DIR literal and a slash before a relative path.
 */
#include "tests/support/paths.h"

NativePath SourcePath(const NativePath& relative) {
    return SOURCE_DIR "/" + relative;
}

NativePath BuildPath(const NativePath& relative) {
    return BUILD_DIR "/" + relative;
}
