/*
 * Finds loaded forms by exact, case-sensitive name. Unloading walks a copy of the loaded list and
 * unloads every form of that name, not only the first.
 */
#include "platform/loaded_forms.h"

#include <vector>

#include "platform/controls.h"

namespace grisk {

bool IsFormLoaded(const QString& formName) {
    for (vb::Form* f : vb::forms::loaded())
        if (f->Name() == formName) return true;
    return false;
}

void UnloadFormNamed(const QString& formName) {
    for (vb::Form* form : std::vector<vb::Form*>(vb::forms::loaded()))
        if (form->Name() == formName) form->Unload(1);
}

}  // namespace grisk
