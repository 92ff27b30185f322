#include "support/widgets/DialogoImprimir.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <gtest/gtest.h>

#include "support/widgets/DialogoModal.h"
#include "support/widgets/Teclado.h"

void ImprimirAArchivoConTeclas(QWidget* Ventana, const QString& Fichero) {
  auto* d = qobject_cast<QPrintDialog*>(Ventana);
  ASSERT_NE(d, nullptr) << "the modal window is not the print dialog";
  auto* impresoras = d->findChild<QComboBox*>(QStringLiteral("printers"));
  auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!impresoras || !nombre) {
    d->reject();
    FAIL() << "the print dialog has no printer list or no file name";
  }
  // The file is the list's last entry, after the printers.
  impresoras->setFocus();
  Teclado::Pulsar(Qt::Key_End);
  EXPECT_EQ(impresoras->currentText(), QStringLiteral("Imprimir a archivo (PDF)"));
  nombre->setFocus();
  Teclado::Pulsar(Qt::Key_A, Qt::ControlModifier);
  Teclado::Teclear(Fichero);
  Teclado::Pulsar(Qt::Key_Return);
  if (d->isVisible()) {
    d->reject();
    ADD_FAILURE() << "Enter did not accept the print dialog";
  }
}

bool CtrlPImprimeAArchivo(const QString& Fichero) {
  bool dialogo = false;
  AlMostrarseModal([&](QWidget* w) {
    dialogo = true;
    ImprimirAArchivoConTeclas(w, Fichero);
  });
  Teclado::Pulsar(Qt::Key_P, Qt::ControlModifier);
  // With no dialog opened, the scripted action is not left for a later test.
  if (!dialogo) QCoreApplication::processEvents();
  return dialogo;
}
