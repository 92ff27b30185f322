/*
 * Lets the user gather pending supplier payments into a working table in memory, adjust which ones
 * are marked, and have the marked ones written as grouped payments. The bar carries the control
 * flow: its function numbers reach the search, the inversion or the grouping, and its row-read
 * event flips a mark. These steps share only FicheroTemporal, whose INCLU column holds the mark
 * and whose LIN column identifies the row, so a search has to fill it before the other two have
 * anything to work on. Grouping takes the grouped rows out of that table and copies them to a
 * second, short-lived one that feeds the report.
 */
#include "ledger/entries/P171.h"

#include <QPointer>
#include <memory>
#include <QShowEvent>

#include "accounting/AgrupacionPagos.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "ledger/CamposLedger.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard buttons; functions 1, 5 and 8.
QStringList BotonesF171() {
  // A button's position in this list is its function number, so the empty strings hold places
  // open: the search text stands fifth and arrives in Barra1Funcion as 5, the inversion stands
  // eighth and arrives as 8. Removing a blank would renumber the buttons after it.
  return BotonesFunciones({QStringLiteral("Proceso*Comenzar agrupación de vencimientos"), QString(), QString(),
                           QString(), QStringLiteral("Lupa*Localización de vencimientos"), QString(), QString(),
                           QStringLiteral("Proceso*Invertir Selección")});
}

// Separator placed between the values of a row handed to InsertarRegistroConsulta. A text that
// contained it would count as two values, which is why the type name is stripped of it before
// joining.
const QChar kY(0x00FF);

}  // namespace

// Builds the controls, the report layout and the working table, then ties them to the bar. The
// order matters: AplicarBarraTemporalLedger takes the grid, Linea, the supplier field and the
// table, so those must exist by then, and it also receives NFicheroTemporal, which the closing
// code needs later. Default values are not set here but in PrimeraVez.
TF171::TF171(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F171"));
  setWindowTitle(QStringLiteral("Agrupación de Pagos"));
  resize(1000, 620);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  SubcuentaProveedor = CampoProveedorLedger(this, 10, 50);
  Tipo = new TEntradaConsulta(this, this,
                              {.Name = QStringLiteral("Tipo"),
                               .Left = 10,
                               .Top = 78,
                               .FicheroSalida = 28,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"),
                               .Mayusculas = true,
                               .LongitudEdit = 10,
                               .Titulo = QStringLiteral("Tipo de Vencimiento"),
                               .TituloEsp = 90});
  Situacion = new TEntrada(this, this,
                           {.Name = QStringLiteral("Situacion"), .Left = 10, .Top = 106, .TipoEntrada = TeOpciones,
                            .Tipo = Entero, .Titulo = QStringLiteral("Situación"), .TituloEsp = 90, .ComboWidth = 200,
                            .Items = {QStringLiteral("Todos"), QStringLiteral("Validados y no listados"),
                                      QStringLiteral("Validados y ya listados")}});
  Periodo = CampoPeriodoContableLedger(this, 0, 500, 50, 100);
  SerieDocumentos = CampoSerieLedger(this, this,
                                     {.Name = QStringLiteral("SerieDocumentos"),
                                      .Left = 500,
                                      .Top = 78,
                                      .Titulo = QStringLiteral("Serie"),
                                      .TituloEsp = 100});
  DocumentoInicial = CampoSeleccionLedger(this, "DocumentoInicial", "Doc.inicial", 500, 106, Entero);
  DocumentoFinal = CampoSeleccionLedger(this, "DocumentoFinal", "Doc.final", 720, 106, Entero);
  FechaInicial = CampoSeleccionLedger(this, "FechaInicial", "Fecha inicial", 500, 134, Fecha);
  FechaFinal = CampoSeleccionLedger(this, "FechaFinal", "Fecha final", 720, 134, Fecha);
  // Linea and Incluir belong to the working table rather than to the selection: Linea gives the
  // LIN of the row just read, and Incluir is handed to CambiarMarcaTemporalLedger when a mark
  // changes.
  Linea = CampoLineaTemporalLedger(this);
  Incluir = CampoMarcaTemporalLedger(this);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 170, .Width = 975, .Lineas = 16});
  Tabla1->setColumns({{QStringLiteral("PRO"), QStringLiteral("Cta. Proveedor"), 100, Qt::AlignLeft},
                      {QStringLiteral("PER"), QStringLiteral("Periodo"), 55, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 50, Qt::AlignLeft},
                      {QStringLiteral("COD"), QStringLiteral("Documento"), 75, Qt::AlignRight},
                      {QStringLiteral("NUM"), QStringLiteral("Nº Vto."), 50, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha Fta."), 80, Qt::AlignLeft},
                      {QStringLiteral("FAC"), QStringLiteral("Nº Factura"), 110, Qt::AlignLeft},
                      {QStringLiteral("NOMTIP"), QStringLiteral("Tipo Vencimiento"), 110, Qt::AlignLeft},
                      {QStringLiteral("COBPAG"), QStringLiteral("Subcta. Pago"), 100, Qt::AlignLeft},
                      {QStringLiteral("FECVTO"), QStringLiteral("Fecha Vto."), 80, Qt::AlignLeft},
                      {QStringLiteral("IMP"), QStringLiteral("Importe"), 100, Qt::AlignRight},
                      {QStringLiteral("INCLU"), QString(), 25, Qt::AlignCenter}});
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Agrupación de Vencimientos");
  // The names after {4} are columns of the ListadoAgrupacion table that Agrupar creates, not of
  // the working table. Renaming a column there means renaming it here too.
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}PRO{5}Proveedor{7}1{9}1{13}415{14}NOM"),
                        QStringLiteral("{1}1{4}NUMNUE{5}Nº nuevo recibo{7}1{9}1{21}1"),
                        QStringLiteral("{1}1{4}FECVTO{5}Fecha vencimiento{7}150{9}4{21}0"),
                        QStringLiteral("{1}1{4}TIPVEN{5}Tipo vencimiento{7}250{9}1{13}28{14}NOM{21}0"),
                        QStringLiteral("{1}1{4}COBPAG{5}Subcta. Pago{7}450{9}1{13}415{14}NOM{21}0{33}*"),
                        QStringLiteral("{1}1{4}IMPTOT{5}Importe Total{7}800{9}14{21}0"),
                        QStringLiteral("{1}1{4}PER{5}Periodo{7}1{9}1"),
                        QStringLiteral("{1}1{4}SER{5}Serie{7}100{9}1"),
                        QStringLiteral("{1}1{4}COD{5}Documento{7}200{9}15"),
                        QStringLiteral("{1}1{4}NUM{5}Recibo{7}280{9}15"),
                        QStringLiteral("{1}1{4}FEC{5}F. Factura{7}400{9}4"),
                        QStringLiteral("{1}1{4}FAC{5}Nº Factura{7}550{9}1"),
                        QStringLiteral("{1}1{4}IMP{5}Importe{7}800{9}14")};
  // The order of these columns is a contract with LocalizarVencimientos, which passes its values
  // by position. LIN is the key by which Agrupar later deletes rows. CPT is filled with an empty
  // text, and NOMTIP is carried only so that the grid can show the type's name.
  FicheroTemporal = CrearTablaMemoria(
      QStringLiteral("TemporalAgrupacion"),
      QStringLiteral("I_LIN*,S5_PER,S5_SER,I_COD,I_NUM,I_FEC,I_FECVTO,S40_FAC,S40_CPT,R_IMP,S10_TIPVEN,S14_COBPAG,S1_INCLU,"
                     "S14_PRO,S40_NOMTIP"));
  AplicarBarraTemporalLedger(Barra1, BotonesF171(), Tabla1, Linea, SubcuentaProveedor, FicheroTemporal,
                             NFicheroTemporal);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  // The mark changes as a side effect of the bar reading a row, with Linea already holding that
  // row's number. While the bar is inserting there is no row read to mark, so nothing is flipped.
  Barra1->OnDespuesdeLeer = [this](QObject*) {
    if (!Barra1->Insertar) CambiarMarca(Linea->Ve());
  };
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NFicheroTemporal);
  Loaded();
}

// Receives the same table and number that the constructor gave to CierreConTemporalLedger, so
// destroying the screen also goes through the release of its working table.
TF171::~TF171() { CerrarTemporalLedger(FicheroTemporal, NFicheroTemporal); }

// Fills in the defaults that need the company's parameters and the database. They are read in one
// try block: a program error shows its message and skips the remaining look-ups, but the situation
// and the focus are still set afterwards.
void TF171::PrimeraVez() {
  AvisoResolucion1024();
  try {
    Periodo->setValor(ParametrosActual().PeriodoDefecto);
    // A default period before 2008 looks suppliers up in the 1990 chart.
    const QString periodo = ParametrosActual().PeriodoDefecto.trimmed();
    // INI is a date held as a yyyymmdd number, so dividing by 10000 leaves the year: 20080101
    // gives 2008 and selects file 415, 20071231 gives 2007 and selects file 5. With a blank or
    // unknown period the field keeps the file it was built with. The record must be located first,
    // because LeerCampo is given no key.
    if (!periodo.isEmpty() && LocalizarRegistro(20, periodo)) {
      QVariant inicio;
      LeerCampo(20, QStringLiteral("INI"), inicio);
      SubcuentaProveedor->FicheroSalida = inicio.toInt() / 10000 > 2007 ? 415 : 5;
    }
    // Proposes a series from file 67: a row of TIP 2 marked "*" in DEF, leaving out series TR. The
    // first row found is used, and with none the series field is left as it is.
    TConsultaAbierta q(AbrirConsulta(67, QStringLiteral("COD,SER"), QStringLiteral("SER"), 0,
                                     TCadenaFiltro{Igual(QStringLiteral("TIP"), 2), Igual(QStringLiteral("DEF"), QStringLiteral("*")),
                                                   Distinto(QStringLiteral("SER"), QStringLiteral("TR"))}));
    if (q && !q->Eof()) SerieDocumentos->setValor(q->FieldByName(QStringLiteral("SER"))->AsString().trimmed());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  Situacion->setValor(1);
  SubcuentaProveedor->Foco();
}

// The one place where program errors from the three functions become a message. The methods below
// let them through, and Agrupar rethrows after its own clean-up for the same reason.
void TF171::Barra1Funcion(int Funcion) {
  try {
    if (Funcion == 5) LocalizarVencimientos();
    if (Funcion == 8) InvertirSeleccion();
    if (Funcion == 1) Agrupar();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Copies the screen's selection into a TSeleccionPagos, runs the search and replaces the contents
// of the working table with the result. Marks changed since the previous search are lost, since
// the new rows all start marked.
void TF171::LocalizarVencimientos() {
  TSeleccionPagos s;
  s.Proveedor = SubcuentaProveedor->Valor().toString().trimmed();
  s.Tipo = Tipo->Valor().toString().trimmed();
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.Serie = SerieDocumentos->Valor().toString().trimmed();
  s.DocumentoInicial = DocumentoInicial->Ve();
  s.DocumentoFinal = DocumentoFinal->Ve();
  s.FechaInicial = FechaInicial->Ve();
  s.FechaFinal = FechaFinal->Ve();
  // Anything below 1 is raised to 1, the value PrimeraVez sets, so a situation of 0 searches just
  // as 1 does.
  s.Situacion = qMax(1, Situacion->Ve());
  const TVentanaProceso ventana(QStringLiteral("Localizado vencimientos"), false);
  // Emptied before filling so that rows of two searches never mix; LIN can then restart at 1
  // without clashing with an old key.
  FicheroTemporal->EmptyDataSet();
  int lin = 0;
  // The leading :: is required: inside the class the plain name means this method, which takes no
  // arguments, and not the search function of the accounting code.
  for (const TPagoAgrupable& p : ::LocalizarVencimientos(s)) {
    // Fifteen values in the column order of TemporalAgrupacion. The "*" is the INCLU mark that
    // Agrupar looks for.
    const QStringList v{QString::number(++lin), p.Periodo, p.Serie, QString::number(p.Documento),
                        QString::number(p.Numero), QString::number(p.FechaFactura), QString::number(p.Vencimiento),
                        p.Factura, QString(), ImporteATexto(false, p.Importe), p.TipoVencimiento, p.CuentaPago,
                        QStringLiteral("*"), p.Proveedor, QString(p.NombreTipo).remove(kY)};
    InsertarRegistroConsulta(FicheroTemporal, v.join(kY));
  }
  Barra1->ActualizarGrid();
}

void TF171::CambiarMarca(int Lin) { CambiarMarcaTemporalLedger(FicheroTemporal, Lin, Incluir, Barra1); }

// Straight after a search this clears every mark, since all rows begin marked; the user can then
// click just the few payments wanted.
void TF171::InvertirSeleccion() {
  InvertirMarcasTemporalLedger(FicheroTemporal, QStringLiteral("Invirtiendo selección"), Barra1);
}

// Works in three passes: collect the marked rows, let FormarGrupos sort them into groups, then
// write the groups of two or more receipts. Collecting first means that rows are deleted from the
// working table only once the scan over it has ended.
void TF171::Agrupar() {
  // Cleared before any early return, so the list never shows groups of an earlier run.
  Agrupaciones.clear();
  QList<QPair<int, TPagoAgrupable>> marcados;
  for (FicheroTemporal->First(); !FicheroTemporal->Eof(); FicheroTemporal->Next()) {
    auto texto = [this](const char* c) { return FicheroTemporal->FieldByName(QString::fromLatin1(c))->AsString().trimmed(); };
    auto entero = [this](const char* c) {
      return static_cast<int>(FicheroTemporal->FieldByName(QString::fromLatin1(c))->AsInteger());
    };
    if (texto("INCLU") != QStringLiteral("*")) continue;
    TPagoAgrupable p;
    p.Periodo = texto("PER");
    p.Serie = texto("SER");
    p.Documento = entero("COD");
    p.Numero = entero("NUM");
    p.FechaFactura = entero("FEC");
    p.Vencimiento = entero("FECVTO");
    p.Factura = texto("FAC");
    p.Importe = FicheroTemporal->FieldByName(QStringLiteral("IMP"))->AsFloat();
    p.TipoVencimiento = texto("TIPVEN");
    p.CuentaPago = texto("COBPAG");
    p.Proveedor = texto("PRO");
    // The LIN travels with the payment so that, once its group is written, the matching row can be
    // found again through d.Linea.
    marcados << qMakePair(entero("LIN"), p);
  }
  // Counts marks, not groups. Two marked payments of different suppliers pass this test, but form
  // two groups of one receipt; the notice below appears, nothing is written and no report is
  // listed.
  if (marcados.size() < 2) {
    MensajeAviso(QStringLiteral("Se deben de seleccionar al menos 2 pagos"), QStringLiteral("para generar una agrupación"));
    return;
  }
  const QList<TRegistros> grupos = FormarGrupos(marcados);
  // A notice only, given once however many groups fall short. With groups of 3, 1 and 1 receipts
  // it appears a single time, and the group of 3 is still made.
  for (const TRegistros& g : grupos)
    if (g.NumeroRecibos < 2) {
      MensajeAviso(QStringLiteral("Algunos recibos no se agruparan, no hay mas de uno con los mismos datos"),
                   QStringLiteral("(Proveedor - Vencimiento - Tipo  de Pago - Cuenta de Pago)"));
      break;
    }
  // The report's rows: one per receipt grouped.
  std::unique_ptr<TClientDataSet> listado(CrearTablaMemoria(
      QStringLiteral("ListadoAgrupacion"),
      QStringLiteral("S5_PER*,S5_SER*,I_COD*,I_NUM*,S20_NUMNUE,I_FECVTOGEN,I_FEC,I_FECVTO,S40_FAC,S40_CPT,R_IMP,"
                     "S10_TIPVEN,S14_COBPAG,R_IMPTOT,S14_PRO")));
  listado->Open();
  {
    // The enclosing braces end the progress window's life before the report starts.
    const TVentanaProceso ventana(QStringLiteral("Agrupando pagos"), false);
    try {
      for (const TRegistros& g : grupos) {
        if (g.NumeroRecibos < 2) continue;
        const int numero = GrabarAgrupacion(g);
        // Noted as soon as the group is written, so if a later group fails the list still holds
        // those already made.
        Agrupaciones << numero;
        for (const TRegistrosDetalle& d : g.Detalles) {
          // Takes the receipt out of the working table, so pressing function 1 again cannot pick
          // it a second time. Payments left alone in their group stay listed.
          BorrarRegistroConsulta(FicheroTemporal, QString::number(d.Linea));
          // Values in the column order of ListadoAgrupacion. The due date, type, payment
          // subaccount, total and supplier come from the group, so they repeat on each of its
          // receipts, while the invoice data and amount are the receipt's own.
          InsertarRegistroConsulta(listado.get(),
                                   QStringList{d.Periodo, d.Serie, QString::number(d.Documento),
                                               QString::number(d.Recibo),
                                               QStringLiteral("Agrupado nº ") + QString::number(numero), QString(),
                                               QString::number(d.FechaFactura), QString::number(g.Vencimiento),
                                               d.Factura, QString(), ImporteATexto(false, d.Importe), g.TipoPago,
                                               g.CuentaBanco, ImporteATexto(false, g.ImporteTotal), g.Proveedor}
                                       .join(kY));
        }
      }
    } catch (...) {
      // The groups written stay; the list shows what is left.
      Barra1->ActualizarGrid();
      // Passes the error on to Barra1Funcion, which shows program errors; the report below is not
      // reached.
      throw;
    }
    Barra1->ActualizarGrid();
  }
  // No group reached two receipts, so there is nothing to list.
  if (Agrupaciones.isEmpty()) return;
  Informe1->FicheroDataSet = listado.get();
  Informe1->Inicializar();
  Informe1->Listar(1, QStringLiteral("PRO,NUMNUE"));
  // The report outlives this method but listado does not, so the pointer is cleared before the
  // table is destroyed on return.
  Informe1->FicheroDataSet = nullptr;
}
