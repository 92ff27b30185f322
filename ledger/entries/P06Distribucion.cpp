// Screen 6, the distribution pages of an entry: what the analytic page
// proposes from the entry's expense and income lines, and the totals each
// page keeps of its rows as they are added, changed and deleted. Everything
// here changes only the values on screen; the record bar writes the rows
// when the entry is saved.

#include "accounting/ComprobacionesAsiento.h"
#include "accounting/DistribucionFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/DatosPrincipal.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/LocalizarRegistros.h"
#include "ledger/entries/P06.h"
#include "ledger/entries/PiezasAsiento.h"
#include "platform/db/ClientDataSet.h"

// ---- Wiring ----

void TF06::ConectarDistribucion() {
  GrupoAnalitica->OnSalidaconCambio = [this](QObject*) { ProponerAnalitica(); };
  TablaAnalitica->OnSalidaconCambio = [this](QObject*) { TablaAnaliticaSalidaconCambio(); };
  SubcuentaAnalitica->OnSalidaconCambio = [this](QObject*) { SubcuentaAnaliticaSalidaconCambio(); };
  // A changed amount is in the row by now: the total follows it.
  for (TEntrada* e : {DebeAnalitica, HaberAnalitica})
    e->OnSalidaconCambio = [this](QObject*) { ActualizarTotalAnalitica(); };
  // A row is added when the bar starts the next one, and deleted.
  auto analitica = [this](QObject*) {
    if (ParametrosActual().Analitica) ActualizarTotalAnalitica();
  };
  Barra3->OnNuevo = analitica;
  Barra3->OnBorrar = analitica;
  auto obras = [this](QObject*) { ActualizarTotalObras(); };
  Barra4->OnNuevo = obras;
  Barra4->OnBorrar = obras;
  auto justificacion = [this](QObject*) { ActualizarTotalJustificacion(); };
  Barra5->OnNuevo = justificacion;
  Barra5->OnBorrar = justificacion;
  if (!DatosPrincipal().EnlaceBrenqa) {
    Sociedad->OnSalidaconCambio = [this](QObject*) { ProponerObras(); };
    TablaObras->OnSalidaconCambio = [this](QObject*) { ProponerObras(); };
    Capitulo->OnSalidaconCambio = [this](QObject*) { CapituloSalidaconCambio(); };
    Subcapitulo->OnSalidaconCambio = [this](QObject*) { SubcapituloSalidaconCambio(); };
    Capitulo->OnPulsaBoton = [this](QObject*) { CargarCapitulos(); };
    Subcapitulo->OnPulsaBoton = [this](QObject*) { CargarSubcapitulos(); };
  }
  Organismo->OnSalidaconCambio = [this](QObject*) { OrganismoSalidaconCambio(); };
  Programa->OnSalidaconCambio = [this](QObject*) { ProgramaSalidaconCambio(); };
  Subprograma->OnSalidaconCambio = [this](QObject*) { SubprogramaSalidaconCambio(); };
  SubcuentaJustificacion->OnSalidaconCambio = [this](QObject*) { SubcuentaJustificacionSalidaconCambio(); };
  // The subprogrammes of the row read, and its subprogramme's name.
  Barra5->OnDespuesdeLeer = [this](QObject*) {
    CargarSubprogramas();
    Subprograma->LeerFichero();
  };
}

// ---- The analytic page ----

void TF06::ProponerAnalitica() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(QString(), linea, concepto) == 1) {
    SubcuentaAnalitica->setText(linea.Subcuenta);
    SubcuentaAnalitica->LeerFichero();
    ConceptoAnalitica->setText(concepto);
    // What the rows already distribute is taken off: TotalAnalitica is
    // debits minus credits, so it lowers a debit and raises a credit.
    if (linea.Debe != 0.0) DebeAnalitica->setV(RedondearImporte(linea.Debe - TotalAnalitica->V()));
    if (linea.Haber != 0.0) HaberAnalitica->setV(RedondearImporte(linea.Haber + TotalAnalitica->V()));
  }
  ActualizarTotalAnalitica();
}

void TF06::TablaAnaliticaSalidaconCambio() {
  if (TablaAnalitica->Text().trimmed().isEmpty()) return;
  if (RechazarTablaReparto(TablaAnalitica, GrupoAnalitica, SubgrupoAnalitica)) return;
  ProponerAnalitica();
}

void TF06::SubcuentaAnaliticaSalidaconCambio() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(SubcuentaAnalitica->Text(), linea, concepto) == 1) {
    ConceptoAnalitica->setText(concepto);
    if (linea.Debe != 0.0) DebeAnalitica->setV(RedondearImporte(linea.Debe));
    if (linea.Haber != 0.0) HaberAnalitica->setV(RedondearImporte(linea.Haber));
  }
  ActualizarTotalAnalitica();
}

// ---- The works page ----

namespace {
// The amount a line leaves to distribute: its expense (debit less credit)
// for a subaccount of group 6, its income (credit less debit) otherwise.
double ImporteLinea(const TApunteComprobado& Linea) {
  return Linea.Subcuenta.startsWith(QLatin1Char('6')) ? Linea.Debe - Linea.Haber : Linea.Haber - Linea.Debe;
}
}  // namespace

void TF06::ProponerObras() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(QString(), linea, concepto) == 1) {
    ConceptoObras->setText(concepto);
    ImporteObras->setV(RedondearImporte(ImporteLinea(linea) - TotalObras->V()));
  }
  ActualizarTotalObras();
}

void TF06::CargarCapitulos() {
  if (CapitulosdeObra) RellenarCodigosNombres(FicheroCapitulos, CapitulosObra(Sociedad->Text(), Obra->Ve()));
}

void TF06::CargarSubcapitulos() {
  if (CapitulosdeObra)
    RellenarCodigosNombres(FicheroSubCapitulos, SubcapitulosObra(Sociedad->Text(), Obra->Ve(), Capitulo->Ve()));
}

void TF06::CapituloSalidaconCambio() {
  const qint64 capitulo = Capitulo->Ve();
  if (capitulo == 0) return;
  const bool existe = !CapitulosdeObra && LocalizarRegistro(23038, QString::number(capitulo));
  const bool enLaObra = CapitulosdeObra && CapituloEnObra(Sociedad->Text(), Obra->Ve(), capitulo);
  ComprobarCapituloReparto(Capitulo, CapitulosdeObra, existe, enLaObra,
                           QStringLiteral("El capitulo indicado no existe"),
                           QStringLiteral("El capitulo indicado no existe definido en la obra"));
}

void TF06::SubcapituloSalidaconCambio() {
  const qint64 subcapitulo = Subcapitulo->Ve();
  if (subcapitulo == 0) return;
  const bool existe = !CapitulosdeObra && !LeerFilasFicheroCampos(23039, QStringLiteral("CAP,COD"), QStringLiteral("COD"), 0,
                                                                  {Igual(QStringLiteral("CAP"), Capitulo->Ve()),
                                                                   Igual(QStringLiteral("COD"), subcapitulo)})
                                                 .isEmpty();
  const bool enLaObra = CapitulosdeObra && SubcapituloEnObra(Sociedad->Text(), Obra->Ve(), Capitulo->Ve(), subcapitulo);
  ComprobarCapituloReparto(Subcapitulo, CapitulosdeObra, existe, enLaObra,
                           QStringLiteral("El subcapitulo indicado no existe"),
                           QStringLiteral("El subcapitulo indicado no existe definido en la obra"));
}

// ---- The justification page ----

void TF06::OrganismoSalidaconCambio() {
  Programa->setVe(0);
  Subprograma->setVe(0);
}

void TF06::ProgramaSalidaconCambio() {
  Subprograma->setVe(0);
  CargarSubprogramas();
}

void TF06::CargarSubprogramas() { CargarSubprogramasReparto(Subprograma, Organismo->Ve(), Programa->Ve()); }

void TF06::SubprogramaSalidaconCambio() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(QString(), linea, concepto) == 1) {
    SubcuentaJustificacion->setText(linea.Subcuenta);
    SubcuentaJustificacion->LeerFichero();
    ConceptoJustificacion->setText(concepto);
    ImporteJustificacion->setV(RedondearImporte(ImporteLinea(linea) - TotalJustificacion->V()));
  }
  ActualizarTotalJustificacion();
  Estado->setVe(1);
}

void TF06::SubcuentaJustificacionSalidaconCambio() {
  TApunteComprobado linea;
  QString concepto;
  if (BuscarApunteDistribuible(SubcuentaJustificacion->Text(), linea, concepto) == 1) {
    ConceptoJustificacion->setText(concepto);
    ImporteJustificacion->setV(RedondearImporte(ImporteLinea(linea)));
  }
  ActualizarTotalJustificacion();
}
