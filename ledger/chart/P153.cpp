/*
 * Lets the user choose between two listings of the chart of accounts and sends the chosen one to
 * the output picked on the bar. The bar's function number travels unchanged through Listar as the
 * output type. The company's own chart is printed by Informe1 straight from its file, with a
 * filter built from the range and selection fields. The official chart is first copied into a
 * table in memory, where each account gets its group and subgroup, and Informe2 prints that table.
 * CambioTipoPlan keeps the visible fields in step with the plan chosen, and the level check boxes
 * decide at print time which levels appear.
 */
#include "ledger/chart/P153.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "accounting/PlanCuentas2008.h"
#include "ledger/chart/PantallasPlan.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The options are numbered from 1 in the order of Items, and the rest of the code compares Ve()
// with those numbers. Reordering a list therefore changes what ListarPropio, Listar and
// CambioTipoPlan select.
TEntrada* Opciones(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                   const QStringList& Items) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Barra = 1, .TipoEntrada = TeOpciones, .Tipo = Entero,
                       .Titulo = Titulo, .TituloEsp = 120, .Items = Items});
}

// The group and subgroup of an official account by its number of digits.
void NivelesCuentaOficial(qint64 Cuenta, qint64& Grupo, qint64& Subgrupo) {
  const int digitos = static_cast<int>(QString::number(Cuenta).size());
  // The divisor leaves the first digit as the group, and a tenth of it leaves the first two as the
  // subgroup. For 4300 it is 1000, giving group 4 and subgroup 43; for 430 it is 100, with the
  // same result; for 57200 it is 10000, giving 5 and 57. Any other length is divided as if it had
  // three digits.
  const qint64 divisor = digitos == 5 ? 10000 : digitos == 4 ? 1000 : 100;
  Grupo = Cuenta / divisor;
  Subgrupo = Cuenta / (divisor / 10);
}

}  // namespace

TF153::TF153(QWidget* Parent) : TFormulario(Parent) {
  setObjectName(QStringLiteral("F153"));
  setWindowTitle(QStringLiteral("Listado Plan Cuentas"));
  setTag(153);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(2, 2, 2, 2);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  raiz->addWidget(Barra1);

  raiz->addWidget(GrupoNivelesPlan(this, Grupos, Subgrupos, Cuentas, Subcuentas, Auxiliar));

  GrupoSubcuentas = GrupoRangoSubcuentas(this, SubcuentaInicial, SubcuentaFinal, QStringLiteral("Desde"),
                                         QStringLiteral("Hasta"), 60);
  raiz->addWidget(GrupoSubcuentas);

  TipoPlan = Opciones(this, this, "TipoPlan", QStringLiteral("Tipo de plan"),
                      {QStringLiteral("Plan de cuentas propio"), QStringLiteral("Plan de cuentas oficial")});
  Ordenacion = Opciones(this, this, "Ordenacion", QStringLiteral("Tipo de ordenación"),
                        {QStringLiteral("Código"), QStringLiteral("Alfabético")});
  Seleccion = Opciones(this, this, "Seleccion", QStringLiteral("Selección Subcuentas"),
                       {QStringLiteral("Todas"), QStringLiteral("Activas"), QStringLiteral("No activas")});
  for (TEntrada* e : {TipoPlan, Ordenacion, Seleccion}) raiz->addWidget(e);
  raiz->addStretch();

  Barra1->Aplicar(
      {.Name = QStringLiteral("Barra1"),
       .Botones = BotonesFunciones(
           {QStringLiteral("Pantalla*Listado por Pantalla"), QStringLiteral("Impresora*Listado por Impresora"),
            QStringLiteral("PDF*Generación de Fichero PDF"), QStringLiteral("Excel*Generación de Fichero Excel"),
            QStringLiteral("Correo*Envío por Correo Electrónico")}),
       .Construir = true,
       .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) {
    if (Funcion >= 1 && Funcion <= 5) Listar(Funcion);
  };
  TipoPlan->OnChange = [this](QObject*) { CambioTipoPlan(); };

  // Informe1 is tied to file 415. Informe2 gets no file here, because ListarOficial hands it a
  // data set for the length of one listing.
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 415;
  Informe1->Titulo = QStringLiteral("Plan de Cuentas");
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}411{14}NOM"),
                        QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}30{9}2{13}412{14}NOM{21}1"),
                        QStringLiteral("{1}1{4}CTA{5}Cuenta{7}60{9}2{13}413{14}NOM{22}1"),
                        QStringLiteral("{1}1{4}CTAAUX{5}Auxiliar{7}90{9}2{13}449{14}NOM{26}1"),
                        QStringLiteral("{1}1{4}COD{5}Subcuenta{7}200{9}1"),
                        QStringLiteral("{1}1{4}NOM{5}Descripción{7}320{9}1")};
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Titulo = QStringLiteral("Plan de Cuentas Oficial");
  Informe2->Cabecera = {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}2{13}907{14}NOM{15}_11"),
                        QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}60{9}2{13}907{14}NOM{15}_12{21}1"),
                        QStringLiteral("{1}1{4}CTA{5}Cuenta{7}120{9}2{13}907{14}NOM{15}_13")};
  // The levels printed follow the check boxes.
  EnlazarNivelesPlan(Informe1, Grupos, Subgrupos, Cuentas, Auxiliar, Subcuentas);
  // The returned function captures the field pointer by value, since it is called long after this
  // helper's parameter is gone. The mark is read at print time, so a change made after the window
  // opens still counts.
  auto nivel = [](TEntrada* c) {
    return [c](int, bool& SiImprime) { SiImprime = NivelMarcado(c); };
  };
  Informe2->OnChequeoCabecera1 = nivel(Grupos);
  Informe2->OnChequeoCabecera2 = nivel(Subgrupos);
  // In the official listing the account is the detail line and not a heading, so its check box
  // acts through the line check.
  Informe2->OnChequeoLinea = [this](bool& SiImprime) { SiImprime = NivelMarcado(Cuentas); };

  resize(520, 300);
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Auxiliar is left out of the marks set here because CambioTipoPlan sets it from the digits of the
// auxiliary level. That call comes after the three options have a value, as it reads TipoPlan.
void TF153::PrimeraVez() {
  for (TEntrada* c : {Grupos, Subgrupos, Cuentas, Subcuentas}) c->setText(QStringLiteral("*"));
  TipoPlan->setValor(1);
  Ordenacion->setValor(1);
  Seleccion->setValor(1);
  CambioTipoPlan();
  Grupos->Foco();
}

void TF153::CambioTipoPlan() {
  const bool oficial = TipoPlan->Ve() == 2;
  const bool auxiliares = ParametrosActual().DigitosAuxiliar != 0;
  GrupoSubcuentas->setVisible(!oficial);
  Ordenacion->setVisible(!oficial);
  Seleccion->setVisible(!oficial);
  // The window's least height follows the controls now shown.
  if (layout()) layout()->activate();
  // The official chart has no company subaccounts or auxiliary accounts, so both marks are cleared
  // as well as disabled; a mark left behind would still be read when printing.
  if (oficial) {
    for (TEntrada* c : {Subcuentas, Auxiliar}) {
      c->setText(QString());
      c->setEnabled(false);
    }
    resize(width(), 192);
    return;
  }
  Subcuentas->setEnabled(true);
  // The auxiliary level can be chosen only when the company gives it digits. With DigitosAuxiliar
  // at 0 the box is disabled and blank, otherwise it is enabled and marked. Returning to the own
  // chart also sets the selection back to all subaccounts.
  Auxiliar->setEnabled(auxiliares);
  Auxiliar->setText(auxiliares ? QStringLiteral("*") : QString());
  Seleccion->setValor(1);
  resize(width(), 300);
}

// Errors of either listing end here. The progress message is closed before the notice because
// ListarOficial may throw between opening and closing it.
void TF153::Listar(int Tipo) {
  try {
    if (TipoPlan->Ve() == 2)
      ListarOficial(Tipo);
    else
      ListarPropio(Tipo);
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

// Selection 1 adds no condition to the range. Selection 2 also names null explicitly, since in SQL
// a comparison of NULL with '*' is not true and subaccounts with no mark would be dropped from the
// active ones.
TCadenaFiltro TF153::FiltroSubcuentas(const QString& Desde, const QString& Hasta, int Seleccion) {
  TCadenaFiltro filtro = FiltroRangoSubcuentas(Desde, Hasta);
  if (Seleccion == 2)
    filtro.Anadir(TCondicion::O({Distinto(QStringLiteral("NOACT"), QStringLiteral("*")), EsNulo(QStringLiteral("NOACT"))}));
  if (Seleccion == 3) filtro.Anadir(Igual(QStringLiteral("NOACT"), QStringLiteral("*")));
  return filtro;
}

void TF153::ListarPropio(int Tipo) {
  Informe1->Inicializar();
  Informe1->Filtrado =
      FiltroSubcuentas(SubcuentaInicial->Text().trimmed(), SubcuentaFinal->Text().trimmed(), Seleccion->Ve());
  if (Tipo == 5) Informe1->EMail = ParametrosActual().EMail;
  // Group, subgroup and account lead both orders, so the headings still break properly. Choosing
  // the alphabetical order sorts by name only inside each account.
  Informe1->Listar(Tipo, Ordenacion->Ve() == 2 ? QStringLiteral("GRU,SUB,CTA,NOM") : QStringLiteral("GRU,SUB,CTA,COD"));
}

void TF153::ListarOficial(int Tipo) {
  AbrirMensajeProceso(QStringLiteral("Generando listado con el plan de cuentas oficial"), false);
  // The columns are account, group and subgroup, in that order, and the rows inserted below must
  // give their values in the same order.
  std::unique_ptr<TClientDataSet> datos(CrearTablaMemoria(QStringLiteral("Informe"), QStringLiteral("I_CTA*,I_GRU,I_SUB")));
  datos->CreateDataSet();
  {
    // The inner block closes the query before the report starts. A null query skips the loop and
    // leaves the table empty.
    const TConsultaAbierta q(AbrirConsulta(FicheroPlanOficial, QStringLiteral("COD"), QStringLiteral("*"), 4,
                                           TCadenaFiltro(Igual(QStringLiteral("TIP"), ListaCuentas2008))));
    for (q ? q->First() : void(); q && !q->Eof(); q->Next()) {
      const qint64 c = q->FieldByName(QStringLiteral("COD"))->AsInteger();
      qint64 g = 0, s = 0;
      NivelesCuentaOficial(c, g, s);
      // Values are joined with character 0x00FF as the separator: account 4300 is inserted as
      // 4300, 4 and 43.
      InsertarRegistroConsulta(datos.get(), QStringList{QString::number(c), QString::number(g), QString::number(s)}
                                                .join(QChar(0x00FF)));
    }
  }
  CerrarMensajeProceso();
  Informe2->Inicializar();
  Informe2->FicheroDataSet = datos.get();
  if (Tipo == 5) Informe2->EMail = ParametrosActual().EMail;
  Informe2->Listar(Tipo, QStringLiteral("GRU,SUB"));
  // The report only borrows the table. The pointer is cleared because datos is freed when this
  // method returns, while Informe2 lives as long as the window.
  Informe2->FicheroDataSet = nullptr;
}
