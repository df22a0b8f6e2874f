/*
 * Picks the editor for a profile's kind; only the two WordPress editors take the ready bound.
 */
#include "sites/EntryEditors.h"

#include "sites/BlockEditor.h"
#include "sites/FormFieldsEditor.h"
#include "sites/SiteProfile.h"
#include "sites/WordPressPostEditor.h"

std::unique_ptr<EntryEditor> entryEditorFor(Browser& browser, const EditorSettings& settings,
                                            int readyBoundMs)
{
    switch (settings.kind) {
    case EditorKind::BlockEditor:
        return std::make_unique<BlockEditor>(browser, readyBoundMs);
    case EditorKind::WordPressPost:
        return std::make_unique<WordPressPostEditor>(browser, readyBoundMs);
    case EditorKind::FormFields:
        break;
    }
    // FormFields, and any kind the switch leaves unnamed, gets the plain form filler, which takes
    // the settings instead.
    return std::make_unique<FormFieldsEditor>(browser, settings);
}
