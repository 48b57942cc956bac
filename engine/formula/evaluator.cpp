#include "engine/formula/evaluator.h"

bool FixLinks = false;
const tagFIXLINK* fixXLink = nullptr;
