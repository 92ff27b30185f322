/*
 * Builds a small dialog that picks a company database and one of its subaccounts. Its record bar
 * stays hidden and serves to link the two fields and catch the escape key, while the window shows
 * only the fields and a button. The dialog lives on its own: it closes when it loses the
 * activation and, being marked to delete on close, frees itself, so a caller must not keep a plain
 * pointer to it.
 */
#include "ledger/chart/P152B.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "data/Condiciones.h"
#include "recordbar/Barra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF152B::TF152B(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("F152B"));
  setWindowTitle(QStringLiteral("Copiar datos de otra Base de Datos"));
  auto* capa = new QVBoxLayout(this);
  // The bar only closes the dialog on escape.
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->setVisible(false);
  BD = CampoBaseDatos(this, this,
                      {.Name = QStringLiteral("BD"),
                       .Barra = 1,
                       .Field = QStringLiteral("BDAT"),
                       .Obligatorio = true,
                       .Titulo = QStringLiteral("Base de datos"),
                       .TituloEsp = 90,
                       .WidthEntrada = 60,
                       .WidthSalida = 250});
  Subcuenta = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("Subcuenta"),
       .Barra = 1,
       .Field = QStringLiteral("CLIPRO"),
       .Obligatorio = true,
       .FicheroSalida = 8415,
       .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
       .SQLGrid = TCadenaFiltro(TCondicion::O({Distinto(QStringLiteral("NOACT"), QStringLiteral("*")),
                                               EsNulo(QStringLiteral("NOACT"))})),
       .FichaAcceso = 152,
       .Caracteres = QStringLiteral("0123456789"),
       .LongitudEdit = 12,
       .Titulo = QStringLiteral("Subcuenta"),
       .TituloEsp = 90,
       .WidthEntrada = 92,
       .WidthSalida = 250});
  // Only a code whose length differs from DigitosPlan is rewritten. With eight digits, "4300" goes
  // through ExpandirCuenta, while "43000001" and a blank field stay as typed. A plan length of
  // zero, with no company parameters to go by, turns the step off.
  Subcuenta->OnExit = [this](QObject*) {
    const QString t = Subcuenta->Text().trimmed();
    const int digitos = ParametrosActual().DigitosPlan;
    if (!t.isEmpty() && digitos > 0 && t.size() != digitos) Subcuenta->setText(ExpandirCuenta(t, digitos));
  };
  BotonCopiar = new QPushButton(QStringLiteral("Copiar"), this);
  BotonCopiar->setObjectName(QStringLiteral("BotonCopiar"));
  capa->addWidget(BD);
  capa->addWidget(Subcuenta);
  capa->addWidget(BotonCopiar, 0, Qt::AlignRight);
  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"), .DesactivarEscape = true, .Construir = true, .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion == 27) Close();
  };
  resize(480, 140);
  OnShow = [this](QObject* Sender) {
    MostrarVentana(Sender);
    Barra1->Inicializar(false, false);
  };
  Loaded();
  setAttribute(Qt::WA_DeleteOnClose);
}

bool TF152B::event(QEvent* Evento) {
  // The base class handles the event first and its result is kept, so nothing of the window is
  // needed after Close. The isVisible test keeps a deactivation that arrives while the window is
  // hidden from closing it again.
  const bool r = TFormulario::event(Evento);
  // The dialog closes once another window takes the focus.
  if (Evento->type() == QEvent::WindowDeactivate && isVisible()) Close();
  return r;
}
