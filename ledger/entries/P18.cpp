/*
 * Maintains entry templates: a header in file 36 and its lines in file 37, each with its own bar,
 * spread over a list page, a header page and a lines page. Barra1 governs the template and Barra2,
 * tied to it, the lines. Page changes from the tabs, from the bar and from the Tab key meet in
 * Barra1Cuaderno, which redraws the tab tiles when the page has changed. Before saving, one check
 * drops untouched lines and another refuses a template without lines.
 */
#include "ledger/entries/P18.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Pestana.h"
#include "controls/Tabla.h"
#include "controls/OrdenTabulacion.h"
#include "ledger/BotonesLedger.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "ledger/entries/CamposAsientos.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// The position of each title is its page number: 0 for the list, 1 for the header, 2 for the
// lines. GestionarCuaderno and the page changes count on that order.
const QStringList kPaginas = {QStringLiteral("Relación"), QStringLiteral("Maestro Asiento"),
                              QStringLiteral("Detalle Asiento")};

// A page tab: a click on it opens the page of its tag.
QStringList BotonesPlantilla() {
  // The list is read by position: buttons from 0 and their descriptions from 20. The four buttons
  // are therefore padded with blanks up to 20 entries, and the whole list up to 36.
  QStringList l{QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("4*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar Asiento Predefinido") << QStringLiteral("Borrado*Borrar Asiento Predefinido")
    << QStringLiteral("Nuevo*Insertar Nuevo Registro") << QStringLiteral("Listado*Listado de Asientos Predefinidos");
  while (l.size() < 36) l.append(QString());
  return l;
}

}  // namespace

// Builds the fields page by page and applies the bars afterwards, since Aplicar is given fields,
// grids and notebook that must already exist.
TF18::TF18(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F18"));
  setWindowTitle(QStringLiteral("Creación de Asientos Predefinidos"));
  resize(700, 560);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Codigo = CampoTextoLedger(this, QStringLiteral("Codigo"), QStringLiteral("COD"), 5, QStringLiteral("Código"), 50,
                            true, true);
  Nombre = CampoTextoLedger(this, QStringLiteral("Nombre"), QStringLiteral("NOM"), 50, QStringLiteral("Descripción"),
                            78, false, true);

  // Receives Cuaderno and the two lists of tiles as well as returning the pages, so nothing that
  // uses them can go before this call.
  const QList<QWidget*> paginas =
      CuadernoPestanasAsientos(this, Cuaderno, kPaginas, QRect(10, 134, 680, 400), QRect(10, 106, 680, 24), 120,
                               [this](int n) { ClickenPestana(n); }, PestanasON, PestanasOFF);
  // Its hidden tabs take no focus: Tab goes on from the template's fields
  // to the page shown.
  Cuaderno->setFocusPolicy(Qt::NoFocus);

  // Page 0: the templates.
  Tabla1 = new TTabla(this, paginas.at(0),
                      {.Name = QStringLiteral("Tabla1"), .Left = 4, .Top = 4, .Width = 660, .Lineas = 14});
  Tabla1->setColumns({{QStringLiteral("COD"), QStringLiteral("Código"), 70, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Descripción"), 440, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 70, Qt::AlignLeft}});

  // Page 1: the header of the entry.
  QWidget* maestro = paginas.at(1);
  // The field belongs to the template's bar though it stands on another page: .Barra = 1 ties it
  // to Barra1, and maestro merely places it.
  Serie = new TEntradaConsulta(this, maestro,
                               {.Name = QStringLiteral("Serie"), .Left = 4, .Top = 8, .Barra = 1,
                                .Field = QStringLiteral("SER"), .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
                                .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5,
                                .Titulo = QStringLiteral("Serie"), .TituloEsp = 110});
  // Created in each case, and shown or hidden by PrimeraVez according to the company's parameters.
  Doble = new TEntrada(this, maestro,
                       {.Name = QStringLiteral("Doble"), .Left = 4, .Top = 36, .Barra = 1, .TipoEntrada = TeCheck,
                        .Field = QStringLiteral("DOB"), .Titulo = QStringLiteral(" D"), .TituloEsp = 110});
  Doble->setToolTip(QStringLiteral("Doble Contabilidad"));
  Concepto = new TEntrada(this, maestro,
                          {.Name = QStringLiteral("Concepto"), .Left = 4, .Top = 64, .Barra = 1,
                           .Field = QStringLiteral("CON"), .LongitudEdit = 50, .Titulo = QStringLiteral("Concepto"),
                           .TituloEsp = 110, .EdicionWidth = 400});
  CodigoConcepto = new TEntradaConsulta(this, maestro,
                                        {.Name = QStringLiteral("CodigoConcepto"), .Left = 4, .Top = 92, .Barra = 1,
                                         .Field = QStringLiteral("CODCON"), .FicheroSalida = 19,
                                         .CampoEntrada1 = QStringLiteral("COD"),
                                         .CampoSalida1 = QStringLiteral("NOM"),
                                         .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Concepto)"),
                                         .NoExiste = true, .LongitudEdit = 5,
                                         .Titulo = QStringLiteral("Concepto codificado"), .TituloEsp = 110});

  // Page 2: the lines.
  QWidget* detalle = paginas.at(2);
  // The fields of this page carry .Barra = 2 and are saved line by line in file 37, apart from the
  // header.
  Barra2 = new TBarra(this, detalle, {.Name = QStringLiteral("Barra2")});
  Tabla2 = new TTabla(this, detalle,
                      {.Name = QStringLiteral("Tabla2"), .Left = 4, .Top = 40, .Width = 660, .Lineas = 6});
  Tabla2->setColumns({{QStringLiteral("DES"), QStringLiteral("Descripción del Asiento"), 300, Qt::AlignLeft},
                      {QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 110, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight},
                      {QStringLiteral("DEBHAB"), QStringLiteral("D/H"), 50, Qt::AlignLeft}});
  // Holds the template's code in each line, the first part of the line's key. It is hidden and
  // disabled because the code comes from the header and is not typed here; Linea can thus take the
  // same place on the page.
  DCodigo = new TEntrada(this, detalle,
                         {.Name = QStringLiteral("DCodigo"), .Left = 4, .Top = 200, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("COD"), .LongitudEdit = 5,
                          .Enabled = false, .Visible = false});
  Linea = new TEntrada(this, detalle,
                       {.Name = QStringLiteral("Linea"), .Left = 4, .Top = 200, .Barra = 2, .TipodeBarra = Detalle,
                        .Field = QStringLiteral("LIN"), .Tipo = Entero, .LongitudEdit = 4,
                        .Titulo = QStringLiteral("Línea"), .TituloEsp = 200, .EdicionWidth = 40});
  DescripcionDetalle = new TEntrada(this, detalle,
                                    {.Name = QStringLiteral("DescripcionDetalle"), .Left = 4, .Top = 226, .Barra = 2,
                                     .TipodeBarra = Detalle, .Field = QStringLiteral("DES"), .LongitudEdit = 50,
                                     .Titulo = QStringLiteral("Descripción del apunte"), .TituloEsp = 200,
                                     .EdicionWidth = 400});
  // Looks up file 415. What is typed may be a short form, which SubcuentaAntesdeLeer expands
  // before the search.
  Subcuenta = new TEntradaConsulta(
      this, detalle,
      {.Name = QStringLiteral("Subcuenta"), .Left = 4, .Top = 252, .Barra = 2, .Field = QStringLiteral("CTA"),
       .TipodeBarra = Detalle, .FicheroSalida = 415, .CampoEntrada1 = QStringLiteral("COD"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
       .NoExiste = true, .FichaAcceso = 152, .CampoSubcuenta = true, .LongitudEdit = 12,
       .Titulo = QStringLiteral("Subcuenta"), .TituloEsp = 200, .WidthEntrada = 100, .WidthSalida = 220});
  // The :: picks the amount type. Inside this class plain Importe is the field being created.
  Importe = new TEntrada(this, detalle,
                         {.Name = QStringLiteral("Importe"), .Left = 4, .Top = 278, .Barra = 2,
                          .TipodeBarra = Detalle, .Field = QStringLiteral("IMP"), .Tipo = ::Importe,
                          .Titulo = QStringLiteral("Importe"), .TituloEsp = 200});
  ConceptoDetalle = new TEntrada(this, detalle,
                                 {.Name = QStringLiteral("ConceptoDetalle"), .Left = 4, .Top = 304, .Barra = 2,
                                  .TipodeBarra = Detalle, .Field = QStringLiteral("CON"), .LongitudEdit = 50,
                                  .Titulo = QStringLiteral("Concepto del apunte (en blanco el de la cabecera)"),
                                  .TituloEsp = 200, .EdicionWidth = 400});
  Contrapartida = new TEntrada(this, detalle,
                               {.Name = QStringLiteral("Contrapartida"), .Left = 4, .Top = 330, .Barra = 2,
                                .TipodeBarra = Detalle, .TipoEntrada = TeCheck, .Field = QStringLiteral("CONTRA"),
                                .Titulo = QStringLiteral("Importe Contrapartida"), .TituloEsp = 200});
  // The value saved is the number of the option in table 17, the same table with which the listing
  // prints the side. Barra2AntesdeGrabar reads 0 as no side chosen.
  DebeHaber = new TEntrada(this, detalle,
                           {.Name = QStringLiteral("DebeHaber"), .Left = 4, .Top = 356, .Barra = 2,
                            .TipodeBarra = Detalle, .TipoEntrada = TeOpciones, .Field = QStringLiteral("DEBHAB"),
                            .Tipo = Entero, .TabladeOpciones = 17,
                            .Titulo = QStringLiteral("Debe o Haber"), .TituloEsp = 200, .UltimoDetalle = true});
  // The lines of every template, under a heading of the template's code
  // and description; the side through options table 17.
  Informe2 = InformeLedger(this, 37, QStringLiteral("Asientos Predefinidos"),
                           {QStringLiteral("{1}1{3}1{4}COD{5}Código{7}1{8}5{9}1{13}36{14}NOM"),
                            QStringLiteral("{1}1{4}DES{5}Descripción del Apunte{7}60{9}1"),
                            QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}420{9}1{13}415{14}NOM"),
                            QStringLiteral("{1}1{4}IMP{5}Importe{7}800{9}14"),
                            QStringLiteral("{1}1{4}DEBHAB{5}Debe o Haber{7}930{9}6{8}17")},
                           Barra1, QStringLiteral("Informe2"));
  if (auto* l = Barra1->findChild<TListadoLedger*>()) l->Orden = QStringLiteral("COD,LIN");

  // BarraRelacionada1 ties the lines to the template; through that tie Barra1AntesdeGrabar can
  // count them before the header is saved.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 36,
                   .Botones = BotonesPlantilla(),
                   .BarraRelacionada1 = Barra2,
                   .Grid = Tabla1,
                   .CampoClavePrimera = Codigo,
                   .CampoFoco = Nombre,
                   .Cuaderno = Cuaderno,
                   .Construir = true});
  EnlazarListadoLedger(Barra1);
  AplicarBarraLineasLedger(Barra2, Barra1, Tabla2,
                           {.Fichero = 37, .CampoClavePrimera = DCodigo, .CampoClaveSegunda = Linea,
                            .CampoFoco = DescripcionDetalle,
                            // Across the top of the page, above the grid.
                            .CambiarPosicion = true});
  // A page change asked for by the bar takes the same road as a click on a tab, so the tiles
  // follow in both cases.
  Barra1->OnCuaderno = [this](QObject*, int Pagina) { Barra1Cuaderno(Pagina); };
  // The two checks act at different levels: this one on the whole template, the next on a single
  // line.
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra2->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra2AntesdeGrabar(NoGrabar); };
  Subcuenta->OnAntesdeLeer = [this](QObject*) { SubcuentaAntesdeLeer(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // The screen opens on the list. The tiles are drawn by an explicit call, because setCurrentIndex
  // by itself does not touch them.
  Cuaderno->setCurrentIndex(0);
  GestionarCuaderno();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Waits for the first show instead of the constructor to read the company's parameter. Without
// that access the mark is hidden, though it remains a field of the bar.
void TF18::PrimeraVez() {
  Doble->setVisible(ParametrosActual().AccesoaB);
}

// Each page has two tiles, one for when it is active and one for when it is not, and exactly one
// of the pair is shown.
void TF18::GestionarCuaderno() {
  for (QLabel* l : PestanasON + PestanasOFF) l->hide();
  // The tiles shown are placed from the left, in page order.
  int izquierda = 0;
  for (int i = 0; i < kPaginas.size(); ++i) {
    const bool activa = Cuaderno->currentIndex() == i;
    PestanasON.at(i)->setVisible(activa);
    PestanasOFF.at(i)->setVisible(!activa);
    // Both tiles of a page go to the same spot, so that changing page swaps one for the other in
    // place.
    for (QLabel* l : {PestanasON.at(i), PestanasOFF.at(i)}) l->move(izquierda, 1);
    // Advances by the width of the active tile plus a gap of 2. With tiles 120 wide, the pages
    // start at 0, 122 and 244.
    izquierda += PestanasON.at(i)->width() + 2;
  }
}

// Steps in for one case alone: Tab forwards from the description while the list page is shown.
// Going backwards, or from another field or page, keeps Qt's usual order. Returning true tells Qt
// that the focus has already been moved.
bool TF18::focusNextPrevChild(bool Siguiente) {
  // On the list page no field follows the description: the header's page
  // comes next, so that the description is left and takes its value.
  if (Siguiente && Cuaderno->currentIndex() == 0 && Nombre->Edicion && Nombre->Edicion->hasFocus()) {
    // The page is changed before the focus, because Serie stands on the header's page and is not
    // visible until then.
    Barra1Cuaderno(1);
    Serie->Foco();
    return true;
  }
  return TFormulario::focusNextPrevChild(Siguiente);
}

void TF18::ClickenPestana(int Pagina) { Barra1Cuaderno(Pagina); }

// The tiles are redrawn just when PasarPaginaCuaderno reports true; otherwise they stay as they
// were, still matching the page shown.
void TF18::Barra1Cuaderno(int Pagina) {
  if (PasarPaginaCuaderno(Cuaderno, Pagina)) GestionarCuaderno();
}

// A template needs at least one line. A missing detail table counts as no lines, so it also stops
// the save, with the same message.
void TF18::Barra1AntesdeGrabar(bool& NoGrabar) {
  TClientDataSet* lineas = Barra1->FicheroDetalle(1);
  if (lineas && lineas->RecordCount() > 0) return;
  MensajeAviso(QStringLiteral("No se ha definido ninguna línea en el asiento"),
               QStringLiteral("El asiento predefinido no se grabará"));
  NoGrabar = true;
}

// Four fields decide: description, subaccount, amount and side. With the four blank or zero the
// line is dropped without a message; an amount of 50 alone is enough to let it through. The line
// number does not count, nor does a concept typed by itself.
void TF18::Barra2AntesdeGrabar(bool& NoGrabar) {
  // A line opened and left untouched is not a line of the template.
  if (DescripcionDetalle->Text().trimmed().isEmpty() && Subcuenta->Text().trimmed().isEmpty() &&
      Importe->Valor().toDouble() == 0.0 && DebeHaber->Valor().toInt() == 0)
    NoGrabar = true;
}

// Runs before the lookup, so that the search in file 415 is made with the expanded code.
void TF18::SubcuentaAntesdeLeer() { ExpandirSubcuentaEscrita(Subcuenta); }
