#pragma once

#include "sites/EntryEditor.h"

#include <memory>

class Browser;
struct EditorSettings;

// The editor of the profile's kind on the page the browser shows. readyBoundMs is how long an
// editor that starts in the page may take to become ready.
std::unique_ptr<EntryEditor> entryEditorFor(Browser& browser, const EditorSettings& settings,
                                            int readyBoundMs);
