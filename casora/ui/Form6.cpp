#include "casora/ui/Form6.h"

#include <QLabel>
#include <QPushButton>

#include "casora/ui/Form1.h"
#include "casora/ui/Module1.h"
#include "common/ui/Look.h"

namespace casora {

Form6::Form6()
    : Form(QStringLiteral("Form6"), QStringLiteral("About Casora"), 3255, 1695,
           common::TitleButtons::CloseOnly) {
  const struct {
    const char *name;
    const char *caption;
    int top;
  } labels[] = {
      {"Label1", "Casora", 120},
      {"Label2", "Written by the Casora developers", 480},
      {"Label3", "December 1997", 840},
  };
  for (const auto &l : labels) {
    auto *label = new QLabel(QString::fromLatin1(l.caption), Client());
    common::Place(label, QString::fromLatin1(l.name), 120, l.top, 3015, 255);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  }
  command1_ = new QPushButton(QStringLiteral("OK"), Client());
  common::Place(command1_, QStringLiteral("Command1"), 960, 1200, 1335, 375);
  connect(command1_, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Command1_Click() {
  Form1 *form1 = Form1::Instance();
  form1->setEnabled(true);
  form1->SetFocus();
  Hide();
}

void Form6::Form_Unload() { Module1::StartOver(); }

}  // namespace casora
