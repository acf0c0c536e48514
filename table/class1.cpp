/*
 * Applies Class1's stay-on-top setting, onTop_, to whichever form is passed in.
 */
#include "table/class1.h"

#include "platform/controls.h"

namespace grisk {

void Class1::setTopForm(vb::Form& form) { form.setStayOnTop(onTop_); }

}  // namespace grisk
