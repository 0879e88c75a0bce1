/*
 * Selecting a tab updates all tabs under its parent in one pass, inactive ones included, so no
 * other page stays open.
 */
#include "tools/MenuTab.h"

namespace Korvale::Tools {

void MenuTab::Select() {
    for (MenuTab* tab : Object().Parent()->FindAllInChildren<MenuTab>(Inactive::Include)) {
        tab->page->SetActive(tab == this);
        tab->face->color = tab == this ? tab->selectedColor : tab->idleColor;
    }
}

void MenuTab::OnCreated() {
    if (startsSelected) Select();
}

} // namespace Korvale::Tools
