// The analytic, justification and works pages of the invoice registers:
// the proposals a typed line takes from the invoice's income or expense
// lines, the totals of each page, the analytic lines of the quick fields of
// the data page, the subprogrammes of the programme on screen and the
// chapter checks of the works page. Everything here changes only the
// screen and the detail buffers; the record bar writes the lines with the
// invoice. The rules themselves are in accounting/DistribucionFactura.h.

#include <exception>

#include "accounting/DistribucionFactura.h"
#include "accounting/LineasFactura.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "data/Importes.h"
#include "ledger/entries/CamposAsientos.h"
#include "ledger/entries/PiezasAsiento.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/FormatoRegional.h"
#include "recordbar/EntradaConsulta.h"

namespace {

// Buffer numbers among the details of Barra1. The justification buffer has no constant because its
// number depends on the side: 4 on received invoices, 3 on the others, which have no works buffer
// before it.
constexpr int kDetalleAnalitica = 1;
constexpr int kDetalleObras = 3;

// An amount as the buffers read typed text.
QString TextoImporte(double Valor) {
  // The number is written with a point and no thousands separators, so the one replacement is
  // enough: 1234.5 becomes "1234.50" and then "1234,50" where the regional separator is a comma.
  return QString::number(RedondearImporte(Valor), 'f', 2).replace(QLatin1Char('.'), FormatoRegional().SeparadorDecimal);
}

// A field the screen does not have counts as empty text.
QString ValorTexto(const TCampoTitulado* Campo) { return Campo ? Campo->Text().trimmed() : QString(); }

// Text without the "ÿ" the buffers join values with.
QString Limpio(const QString& Texto) { return QString(Texto).remove(QChar(0xFF)); }

}  // namespace

// ---- Wiring ----

void TPantallaFacturas::ConectarDistribucion() {
  GrupoAnalitica->OnSalidaconCambio = [this](QObject*) { GrupoAnaliticaSalidaconCambio(); };
  TablaAnalitica->OnSalidaconCambio = [this](QObject*) { TablaAnaliticaSalidaconCambio(); };
  SubcuentaAnalitica->OnSalidaconCambio = [this](QObject*) { SubcuentaAnaliticaSalidaconCambio(); };
  Organismo->OnSalidaconCambio = [this](QObject*) { OrganismoSalidaconCambio(); };
  Programa->OnSalidaconCambio = [this](QObject*) { ProgramaSalidaconCambio(); };
  Subprograma->OnSalidaconCambio = [this](QObject*) { SubprogramaSalidaconCambio(); };
  SubcuentaJustificacion->OnSalidaconCambio = [this](QObject*) { SubcuentaJustificacionSalidaconCambio(); };
  // The abbreviated subaccounts expanded before their look-up.
  for (TEntradaConsulta* e : {SubcuentaAnalitica, SubcuentaJustificacion})
    e->OnAntesdeLeer = [this](QObject* s) { SubcuentasAntesdeLeer(s); };
  TablaReparto->OnExit = [this](QObject*) { TablaRepartoExit(); };

  auto analitica = [this](QObject*) { CalcularTotalAnalitica(); };
  Barra3->OnNuevo = analitica;
  Barra3->OnBorrar = analitica;
  auto justificacion = [this](QObject*) { CalcularTotalJustificacion(); };
  BarraJustificacion->OnNuevo = justificacion;
  BarraJustificacion->OnBorrar = justificacion;
  // The subprogrammes of the line read, and its subprogramme's name.
  BarraJustificacion->OnDespuesdeLeer = [this](QObject*) {
    // The list is loaded before the code is looked up in it; the other way round the name would be
    // sought among the subprogrammes of the line shown before.
    CargarSubprogramas();
    Subprograma->LeerFichero();
  };
  if (lado.Recibida) {
    // On received invoices these handlers replace the ones set above for Barra3, and the same pair
    // serves Barra2: a new or deleted line in either bar refreshes both the analytic and the works
    // totals.
    Barra3->OnNuevo = [this](QObject*) {
      CalcularTotalAnalitica();
      CalcularTotalObras();
    };
    Barra3->OnBorrar = Barra3->OnNuevo;
    Barra2->OnNuevo = [this](QObject*) {
      CalcularTotalAnalitica();
      CalcularTotalObras();
    };
    Barra2->OnBorrar = Barra2->OnNuevo;
    for (TEntradaConsulta* e : {Sociedad, Obra, TablaObras})
      e->OnSalidaconCambio = [this](QObject*) { SociedadSalidaconCambio(); };
    Capitulo->OnSalidaconCambio = [this](QObject*) { CapituloSalidaconCambio(); };
    Subcapitulo->OnSalidaconCambio = [this](QObject*) { SubcapituloSalidaconCambio(); };
    Capitulo->OnPulsaBoton = [this](QObject*) { CapituloPulsaBoton(); };
    Subcapitulo->OnPulsaBoton = [this](QObject*) { SubcapituloPulsaBoton(); };
  }
  CrearListasCapitulos();
  // The working file of the subprogramme look-up; when it cannot be
  // opened the look-up has no list and the code is typed freely.
  if (TAplicacion* a = ObtenerAplicacion()) {
    try {
      a->AbrirFicheroTemporal(79);
    } catch (const std::exception&) {
    }
  }
}

// Decides whether chapters are kept per works, which the chapter checks and buttons below read,
// and creates two in-memory lists of code and name. The lists exist on every received invoice but
// are linked to the look-ups only with chapters per works; issued invoices get none.
void TPantallaFacturas::CrearListasCapitulos() {
  if (!lado.Recibida) return;
  CapitulosdeObra = DatosPrincipal().EnlaceObras && CapitulosPorObra();
  auto memoria = [] {
    auto* t = new TClientDataSet;
    t->AddFieldDef(QStringLiteral("COD"), ftInteger, 0);
    t->AddFieldDef(QStringLiteral("NOM"), ftString, 40);
    t->AddPrimaryIndex(QStringLiteral("COD"));
    t->CreateDataSet();
    return t;
  };
  FicheroCapitulos = memoria();
  FicheroCapitulos->setObjectName(QStringLiteral("Capitulos"));
  FicheroSubCapitulos = memoria();
  FicheroSubCapitulos->setObjectName(QStringLiteral("SubCapitulos"));
  TAplicacion* app = ObtenerAplicacion();
  if (!CapitulosdeObra || !app) return;
  // Chapters kept per works: both look-ups read the lists.
  EnlazarListaConsulta(FicheroCapitulos, SlotCapitulos, Capitulo);
  if (EnlazarListaConsulta(FicheroSubCapitulos, SlotSubCapitulos, Subcapitulo)) {
    // The subchapter list holds just the subchapters of the chapter on screen, so its code alone
    // is the key and the second key field of the look-up is dropped.
    Subcapitulo->CampoEntrada1 = QStringLiteral("COD");
    Subcapitulo->CampoEntrada2.clear();
    Subcapitulo->EntradaSegundaCampo = nullptr;
  }
}

void TPantallaFacturas::CerrarListasCapitulos() {
  // Both lists are released before their pointers and slots are cleared, since the release needs
  // them.
  LiberarListaConsulta(FicheroCapitulos, SlotCapitulos);
  LiberarListaConsulta(FicheroSubCapitulos, SlotSubCapitulos);
  FicheroCapitulos = FicheroSubCapitulos = nullptr;
  SlotCapitulos = SlotSubCapitulos = 0;
}

// The start of a detail line's key, the document's three values joined with character 0xFF:
// exercise 2024, series A and document 15 give "2024ÿAÿ15". A further separator and the line
// number complete the key.
QString TPantallaFacturas::PrefijoDetalle() const {
  return ValorTexto(Ejercicio) + QChar(0xFF) + ValorTexto(Serie) + QChar(0xFF) + QString::number(Documento->Ve());
}

// ---- Totals ----

void TPantallaFacturas::CalcularTotalAnalitica() {
  QList<TLineaAnaliticaFactura> lineas;
  TClientDataSet* b = Barra1->FicheroDetalle(kDetalleAnalitica);
  if (b && b->Active() && !b->IsEmpty()) {
    // The walk moves the buffer's cursor, which is put back afterwards so that the current line
    // stays the same. An inactive or empty buffer is not walked, and the total is worked out from
    // no lines.
    const TBookmark marca = b->GetBookmark();
    for (b->First(); !b->Eof(); b->Next())
      lineas.append({b->FieldByName(QStringLiteral("CTA"))->AsString(), b->FieldByName(QStringLiteral("IMPDEB"))->AsFloat(),
                     b->FieldByName(QStringLiteral("IMPHAB"))->AsFloat()});
    if (marca != 0 && b->BookmarkValid(marca)) b->GotoBookmark(marca);
  }
  // The leading :: picks the free function that holds the rule; without it the name would resolve
  // to this method, which takes no arguments.
  TotalAnalitica->setV(::CalcularTotalAnalitica(lineas, lado.Recibida));
}

void TPantallaFacturas::CalcularTotalJustificacion() {
  TotalJustificacion->setV(Barra1->Calculo(lado.Recibida ? 4 : 3, ImporteJustificacion));
}

void TPantallaFacturas::CalcularTotalObras() {
  // Screens without the works fields skip this.
  if (TotalObras && ImporteObras) TotalObras->setV(Barra1->Calculo(kDetalleObras, ImporteObras));
}

// ---- Proposals ----

int TPantallaFacturas::BuscarLineaContrapartida(QString& Cuenta, QString& Concepto, double& Importe) const {
  // Cuenta goes both ways: the subaccount handlers pass the one typed, the others pass it empty
  // and take the one found. The callers use the three results only when the return value is 1;
  // with any other value they propose nothing.
  return ::BuscarLineaContrapartida(LineasContrapartida(), Cuenta, Concepto, Importe);
}

// Proposes the subaccount, concept and amount of the analytic line from the invoice's counterpart
// line. The amount goes to the debit on received invoices and to the credit on the others.
void TPantallaFacturas::GrupoAnaliticaSalidaconCambio() {
  QString cuenta, concepto;
  double importe = 0.0;
  if (BuscarLineaContrapartida(cuenta, concepto, importe) != 1) return;
  SubcuentaAnalitica->setText(cuenta);
  SubcuentaAnalitica->LeerFichero();
  ConceptoAnalitica->setText(concepto);
  (lado.Recibida ? DebeAnalitica : HaberAnalitica)->setV(RestoDistribucion(importe, TotalAnalitica->V()));
  // This comes last because the proposal above needs the total as it stood before.
  CalcularTotalAnalitica();
}

// A refused table proposes nothing; an accepted one gets the same proposal as a group.
void TPantallaFacturas::TablaAnaliticaSalidaconCambio() {
  if (RechazarTablaReparto(TablaAnalitica, GrupoAnalitica, SubgrupoAnalitica)) return;
  GrupoAnaliticaSalidaconCambio();
}

// With the subaccount typed by the user, the line takes the whole amount found for it, not the
// rest left by the lines already distributed as in the group's handler.
void TPantallaFacturas::SubcuentaAnaliticaSalidaconCambio() {
  QString cuenta = ValorTexto(SubcuentaAnalitica), concepto;
  double importe = 0.0;
  if (BuscarLineaContrapartida(cuenta, concepto, importe) != 1) return;
  ConceptoAnalitica->setText(concepto);
  (lado.Recibida ? DebeAnalitica : HaberAnalitica)->setV(importe);
  CalcularTotalAnalitica();
}

// A programme belongs to a body and a subprogramme to a programme, so changing the body empties
// both codes. The list of subprogrammes is reloaded when a programme is entered.
void TPantallaFacturas::OrganismoSalidaconCambio() {
  Programa->setVe(0);
  Subprograma->setVe(0);
}

void TPantallaFacturas::ProgramaSalidaconCambio() {
  Subprograma->setVe(0);
  CargarSubprogramas();
}

void TPantallaFacturas::CargarSubprogramas() {
  CargarSubprogramasReparto(Subprograma, Organismo->Ve(), Programa->Ve());
}

void TPantallaFacturas::SubprogramaSalidaconCambio() {
  // The state is set to 1 whether or not a counterpart line is found, as it comes before the early
  // return.
  Estado->setVe(1);
  QString cuenta, concepto;
  double importe = 0.0;
  if (BuscarLineaContrapartida(cuenta, concepto, importe) != 1) return;
  SubcuentaJustificacion->setText(cuenta);
  SubcuentaJustificacion->LeerFichero();
  ConceptoJustificacion->setText(concepto);
  // One amount field serves both sides here, unlike the separate debit and credit of the analytic
  // line.
  ImporteJustificacion->setV(RestoDistribucion(importe, TotalJustificacion->V()));
}

// As on the analytic page, a typed subaccount takes the whole amount of its counterpart line.
void TPantallaFacturas::SubcuentaJustificacionSalidaconCambio() {
  QString cuenta = ValorTexto(SubcuentaJustificacion), concepto;
  double importe = 0.0;
  if (BuscarLineaContrapartida(cuenta, concepto, importe) != 1) return;
  ConceptoJustificacion->setText(concepto);
  ImporteJustificacion->setV(importe);
}

// Shared by the company, works and table fields, and called by the chapter handlers once a code is
// accepted. It uses the works fields unchecked, so it must run only on received invoices, where it
// is wired.
void TPantallaFacturas::SociedadSalidaconCambio() {
  QString cuenta, concepto;
  double importe = 0.0;
  if (BuscarLineaContrapartida(cuenta, concepto, importe) != 1) return;
  ConceptoObras->setText(concepto);
  ImporteObras->setV(RestoDistribucion(importe, TotalObras->V()));
}

// ---- The quick analytic fields of the data page ----

void TPantallaFacturas::TablaRepartoExit() {
  const QString grupo = ValorTexto(Grupo);
  const qint64 subgrupo = Subgrupo->Ve();
  const QString tabla = ValorTexto(TablaReparto);
  // With the three quick fields empty no analytic lines are added on leaving the field.
  if (grupo.isEmpty() && subgrupo == 0 && tabla.isEmpty()) return;
  TDatosRepartoFactura d;
  d.Recibida = lado.Recibida;
  d.Clasificacion = static_cast<int>(ClasificacionFactura->Ve());
  d.Primera = {ValorTexto(SubcuentaDetalle), ConceptoDetalle->Text(), ImporteDetalle->V()};
  for (std::size_t i = 0; i < 4; ++i) {
    d.PorcentajeIVA[i] = PorcentajeIVA[i]->V();
    d.CuotaIVA[i] = CuotaIVA[i]->V();
  }
  // The order of these columns must match the order of the values joined below. Only the amount's
  // column changes with the side.
  const QString campos = lado.Recibida ? QStringLiteral("CTA,DES,IMPDEB,GRU,SUB,TABREP")
                                       : QStringLiteral("CTA,DES,IMPHAB,GRU,SUB,TABREP");
  const QString prefijo = PrefijoDetalle();
  const QChar sep(0xFF);
  for (const TLineaRepartoFactura& l : LineasTablaReparto(d)) {
    // The number is asked for in each pass, after the previous line has been inserted, so that
    // line is already in the buffer when the next number is worked out.
    const QString clave = prefijo + sep + QString::number(Barra3->SiguienteLineaDetalle(kDetalleAnalitica));
    Barra1->InsertarRegistroDetalle(kDetalleAnalitica, clave);
    // The six values travel in one text joined with 0xFF. Limpio takes that character out of the
    // texts, since a concept such as "AÿB" would make seven values and shift the group, subgroup
    // and table by one.
    Barra1->AsignarCamposDetalle(kDetalleAnalitica, clave, campos,
                                 QStringList{Limpio(l.Subcuenta), Limpio(l.Concepto), TextoImporte(l.Importe),
                                             Limpio(grupo), QString::number(subgrupo), Limpio(tabla)}
                                     .join(sep));
  }
  Barra3->NuevoDetalle(false);
}

// ---- Chapters of the works page ----

void TPantallaFacturas::CapituloPulsaBoton() {
  // Refilled at each press of the button because the company or the works may have changed since.
  // With general chapters the look-up does not use this list.
  if (CapitulosdeObra) RellenarCodigosNombres(FicheroCapitulos, CapitulosObra(ValorTexto(Sociedad), Obra->Ve()));
}

void TPantallaFacturas::SubcapituloPulsaBoton() {
  // The subchapters also depend on the chapter, so it must be typed first for the list to match
  // it.
  if (CapitulosdeObra)
    RellenarCodigosNombres(FicheroSubCapitulos, SubcapitulosObra(ValorTexto(Sociedad), Obra->Ve(), Capitulo->Ve()));
}

void TPantallaFacturas::CapituloSalidaconCambio() {
  const qint64 capitulo = Capitulo->Ve();
  // An empty chapter is accepted unchecked and leaves the subchapter and the amounts as they are.
  if (capitulo == 0) return;
  // Only the look-up that matches the kind of chapters runs. The other flag stays false, and the
  // check ignores it because CapitulosdeObra tells it which one counts.
  const bool existe = !CapitulosdeObra && ExisteCapitulo(capitulo);
  const bool enLaObra = CapitulosdeObra && CapituloEnObra(ValorTexto(Sociedad), Obra->Ve(), capitulo);
  if (!ComprobarCapituloReparto(Capitulo, CapitulosdeObra, existe, enLaObra,
                                QStringLiteral("El capitulo indicado no existe"),
                                QStringLiteral("El capitulo indicado no existe definido en la obra")))
    return;
  // The old subchapter belonged to the previous chapter, so it is emptied, but only once the new
  // chapter is accepted.
  Subcapitulo->setVe(0);
  SociedadSalidaconCambio();
}

void TPantallaFacturas::SubcapituloSalidaconCambio() {
  const qint64 subcapitulo = Subcapitulo->Ve();
  if (subcapitulo == 0) return;
  // A subchapter is looked up within the chapter on screen, so the same code can be valid under
  // one chapter and refused under another.
  const bool existe = !CapitulosdeObra && ExisteSubcapitulo(Capitulo->Ve(), subcapitulo);
  const bool enLaObra =
      CapitulosdeObra && SubcapituloEnObra(ValorTexto(Sociedad), Obra->Ve(), Capitulo->Ve(), subcapitulo);
  if (!ComprobarCapituloReparto(Subcapitulo, CapitulosdeObra, existe, enLaObra,
                                QStringLiteral("El subcapitulo indicado no existe"),
                                QStringLiteral("El subcapitulo indicado no existe definido en la obra")))
    return;
  SociedadSalidaconCambio();
}
