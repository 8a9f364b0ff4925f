#pragma once

// The tabs of the operation panel, in the order the form gives them.
enum PanelTab {
    InsertTab,
    ReplaceTab,
    DeleteTab,
    CaseTab,
    SerializationTab,
};
