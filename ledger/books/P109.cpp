/*
 * Lists the official chart of accounts, with check fields choosing whether group headers, subgroup
 * headers and account lines are printed. A function of the bar creates an in-memory table, fills
 * it with the whole chart and hands it to the report. While listing, the report calls back into
 * the form, and the marks are read then, so they filter what is printed and not what is loaded.
 * The table lives for one run only, and the form and the report merely borrow it.
 */
#include "ledger/books/P109.h"

#include <QGroupBox>
#include <memory>

#include "accounting/ListadoPlanOficial.h"
#include "accounting/VentanaProceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

bool Marcado(const TEntrada* Casilla) { return CasillaMarcada(Casilla); }

}  // namespace

TF109::TF109(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F109"));
  setWindowTitle(QStringLiteral("Listado Plan Cuentas Oficial"));
  setTag(109);
  resize(380, 112);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoNiveles = new QGroupBox(QStringLiteral("Visualizar Niveles"), this);
  GrupoNiveles->setObjectName(QStringLiteral("GrupoNiveles"));
  GrupoNiveles->setGeometry(4, 44, 372, 60);
  // The title's width is measured in the form's font, plus 8 pixels, so it follows the font in use
  // instead of a fixed figure.
  auto casilla = [this](const char* Nombre, const QString& Titulo, int Left) {
    const int ancho = fontMetrics().horizontalAdvance(Titulo) + 8;
    return new TEntrada(this, GrupoNiveles,
                        {.Name = QLatin1String(Nombre), .Left = Left, .Top = 24, .Barra = 1, .TipoEntrada = TeCheck,
                         .Titulo = Titulo, .TituloEsp = ancho});
  };
  Grupos = casilla("Grupos", QStringLiteral("Grupos"), 12);
  Subgrupos = casilla("Subgrupos", QStringLiteral("Subgrupos"), 130);
  Cuentas = casilla("Cuentas", QStringLiteral("Cuentas"), 260);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Pantalla*Listado por pantalla"),
                                                QStringLiteral("Listado*Listado por impresora")}),
                   .Construir = true,
                   .NoInicializar = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Plan de Cuentas Oficial");
  Informe1->Nombre = QStringLiteral("Plan de Cuentas Oficial");
  Informe1->Horizontal = false;
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->Cabecera = DisenoListadoPlanOficial();
  // Both header events share one handler, which tells the levels apart by the number it receives.
  Informe1->OnChequeoCabecera1 = [this](int n, bool& si) { ChequeoCabeceraPlanOficial(n, si); };
  Informe1->OnChequeoCabecera2 = [this](int n, bool& si) { ChequeoCabeceraPlanOficial(n, si); };
  Informe1->OnChequeoLinea = [this](bool& si) { ChequeoLineaPlanOficial(si); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

void TF109::PrimeraVez() {
  for (TEntrada* c : {Grupos, Subgrupos, Cuentas}) c->setText(QStringLiteral("*"));
  // No field of the bar's own: the first check field takes the focus, so
  // that the bar's keys work as the screen opens.
  Grupos->Foco();
  PrimerPaso = true;
}

// Header 1 follows the Grupos mark and header 2 the Subgrupos mark; for another number SiImprime
// keeps the value the caller gave it. With only Subgrupos marked, header 1 gets false, header 2
// true and the account lines false.
void TF109::ChequeoCabeceraPlanOficial(int NumeroCabecera, bool& SiImprime) {
  if (NumeroCabecera == 1) SiImprime = Marcado(Grupos);
  if (NumeroCabecera == 2) SiImprime = Marcado(Subgrupos);
}

void TF109::ChequeoLineaPlanOficial(bool& SiImprime) { SiImprime = Marcado(Cuentas); }

// Needs FicheroTemporal to point to a created, open table, which Barra1Funcion sets up beforehand.
// Each account becomes one row carrying its group and subgroup.
void TF109::GenerarPlanOficial() {
  const TVentanaProceso ventana(QStringLiteral("Generando listado con el plan de cuentas oficial"), false);
  for (const TCuentaPlanOficial& c : LeerPlanOficial()) {
    FicheroTemporal->Append();
    FicheroTemporal->FieldByName(QStringLiteral("CTA"))->setValue(c.CTA);
    FicheroTemporal->FieldByName(QStringLiteral("GRU"))->setValue(c.GRU);
    FicheroTemporal->FieldByName(QStringLiteral("SUB"))->setValue(c.SUB);
    FicheroTemporal->Post();
  }
}

void TF109::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  std::unique_ptr<TClientDataSet> datos(CrearTablaMemoria(QStringLiteral("Informe"), DefinicionInformePlanOficial()));
  datos->CreateDataSet();
  FicheroTemporal = datos.get();
  // Declared after datos, so it is destroyed first: both borrowed pointers are cleared before the
  // table is freed, on a normal end and when an exception leaves the function.
  const struct Fin {
    TF109* p;
    ~Fin() {
      p->Informe1->FicheroDataSet = nullptr;
      p->FicheroTemporal = nullptr;
    }
  } fin{this};
  // An ErrorPrograma from loading or listing ends the run with a message; other exceptions pass on
  // to the caller.
  try {
    GenerarPlanOficial();
    Informe1->Inicializar();
    Informe1->FicheroDataSet = datos.get();
    Informe1->Listar(Funcion, QStringLiteral("CTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
