// The string table.
#include "resources/ids/strings.h"

#include "resources/resources.h"

// The %s marks are printf placeholders: callers must pass as many strings as a text has marks, in
// the same order. kStrStartApplication, for example, takes service, topic and application. A
// change to the marks needs a change to the callers, and a literal percent sign in such a text
// would have to be doubled.
ResourceSet StringResources() {
    // Some entries are fragments whose exact form counts. kStrExtension has no dot, while
    // kStrFilePattern includes it. kStrCantExecute adds ".exe" itself, so its argument is the bare
    // name. kStrPrintJob ends in a space because the document's name follows, as in "Tarvenix -
    // Untitled-0". kStrFileFilters is a run of label and pattern pairs, each part closed by a bar.
    return {
        .strings = {
            {kStrCantOpen, "Error opening file '%s'"},
            {kStrCantRead, "Error reading file '%s'"},
            {kStrCantCreate, "Error creating file '%s'"},
            {kStrCantWrite, "Error writing file '%s'"},
            {kStrExtension, "FZS"},
            {kStrFilePattern, "*.FZS"},
            {kStrSaveChanges, "%s has been changed.  Save file before closing?"},
            {kStrSaveGallery, "The fuzzy graph gallery has been changed.  Save it before closing?"},
            {kStrUntitled, "Untitled"},
            {kStrAppName, "Tarvenix"},
            {kStrCantReopen, "Error re-opening file '%s' after successful save."},
            {kStrTooOld,
             "File '%s' \nappears to contain a very old spreadsheet format \nwhich is no longer supported."},
            {kStrAccessViolation, "Access violation creating file '%s'"},
            {kStrFileFilters,
             "Tarvenix Files (*.FZS)|*.fzs|SYLK Files (*.SLK)|*.slk|Text Files (*.TXT)|*.txt|"},
            {kStrPrintJob, "Tarvenix - "},
            {kStrCannotPrint, "Cannot print %s!"},
            {kStrMustPage, "%s must be paged before printing.  Ok to repaginate? "},
            {kStrPrinterChanged,
             "The printer has chaned since %s was last paged.  Repaginate before printing? "},
            {kStrSheetChangedSincePaged, "%s has been chaned since last paged.  Repaginate before printing?"},
            {kStrEndPointDelete, "End points may not be deleted"},
            {kStrThreePoints, "Three points must be retained"},
            {kStrBadShape, "Invalid shape specified"},
            {kStrBadLimits, "Invalid limits specified"},
            {kStrStartApplication,
             "DDE response failure:\nService '%s'\nTopic '%s'\n\nStart application '%s' ?"},
            {kStrCantExecute, "Could not execute '%s.exe'."},
            {kStrDdeFailure, "DDE response failure:\nService '%s'\nTopic '%s'"},
            {kStrGridLimit, "Spreadsheet row/column limit exceeded"},
            {kStrNoFontsAtStart, "Insufficient system resources (fonts) for Tarvenix Initialization"},
            {kStrNoFonts, "Insufficient system resources (fonts) available"},
            {kStrCopyShapes, "Copy and paste areas are different shapes."},
            {kStrCutShapes, "Cut and paste areas are different shapes."},
        }};
}
