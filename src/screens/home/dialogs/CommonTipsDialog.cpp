/*
 * Fills a title and a text from the window's arguments, and closes on OK.
 */
#include "screens/home/dialogs/CommonTipsDialog.h"

#include "engine/scene/Fields.h"

namespace Corvane::UI {

void CommonTipsDialog::Bind(Fields& fields) {
    UIWindowBase::Bind(fields);
    fields(FIELD(title));
    fields(FIELD(content));
    fields(FIELD(okBtn));
}

void CommonTipsDialog::OnRefresh(const UIArgs& args) {
    // A refresh without arguments keeps the texts as they are. Otherwise the title comes first,
    // then the content.
    if (args.Empty()) return;
    title->text = args.Get<std::string>(0);
    content->text = args.Get<std::string>(1);
}

CommonTipsDialogMediator::CommonTipsDialogMediator(CommonTipsDialog& view) : WindowMediator(view) {
    OnClick(view.okBtn, [this] { View().Close(); });
}

}  // namespace Corvane::UI
