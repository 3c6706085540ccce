// The BROV script: the script tab's Load, Save, Run and Clear.
#include "core/viewhex.h"

void Tform_viewhex::Button1Click() {}
void Tform_viewhex::Button2Click() {}
void Tform_viewhex::Button4Click() {}
void Tform_viewhex::Button5Click() {}
