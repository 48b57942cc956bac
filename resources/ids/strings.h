// The ids of the string table.
#pragma once
