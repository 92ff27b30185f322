/*
 * Builds the screen for issuing payment documents, gathers its fields into one selection and hands
 * that to the emission run. The constructor lays out the fields and connects the bar and the type
 * look-up, and PrimeraVez then fills the defaults. Barra1Funcion tests a first reading of the
 * selection. EmitirDocumentos reads the fields again for the run itself, so both see the same
 * values as long as nothing edits them in between. Reasons collected during the run come back in
 * its result and are shown afterwards, while an ErrorPrograma ends the run with its own message.
 */
#include "ledger/banking/P60.h"

#include <QGroupBox>

#include "accounting/DocumentosPagoFormas.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "ledger/CamposLedger.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Shared by the document group and the due date group, so both series look-ups keep the same
// widths and the same obligatory setting.
TEntradaConsulta* CampoSerie(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, int Left, int Top) {
  return CampoSerieLedger(Pantalla, Padre,
                          {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                           .Obligatorio = true, .Titulo = QStringLiteral("Serie"), .TituloEsp = 90, .WidthEntrada = 60,
                           .WidthSalida = 180});
}

// The value of these fields is read back as a yyyymmdd integer, with 0 standing for a date not
// given; Barra1Funcion relies on that 0.
TEntrada* CampoFecha(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                     int Top) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .Tipo = Fecha,
                       .Titulo = Titulo, .TituloEsp = 90});
}

// Integer field for one end of the document range. A blank one reads back as 0, which the start
// checks take as no limit given.
TEntrada* CampoDocumento(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                         int Top) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .Tipo = Entero,
                       .LongitudEdit = 5, .Titulo = Titulo, .TituloEsp = 90, .EdicionWidth = 60});
}

// The default series of received invoices: the first of file 67 with TIP 2
// and DEF "*", in COD and SER order.
QString SerieRecibidasDefecto() {
  const QList<TFilaDatos> filas =
      LeerFilasFichero(67, QStringLiteral("COD,SER"), 0,
                       TCadenaFiltro{Igual(QStringLiteral("TIP"), 2), Igual(QStringLiteral("DEF"), QStringLiteral("*"))});
  // Without a default series the result is an empty string, and both series fields start blank;
  // first() must not be reached on an empty list.
  return filas.isEmpty() ? QString() : filas.first().value(QStringLiteral("SER")).toString().trimmed();
}

// A value that cannot be converted gives 0, the same as a blank field, so callers cannot tell the
// two apart.
int ValorEntero(const TEntrada* Campo) { return Campo->Valor().toInt(); }

}  // namespace

// The bar is created bare at first and set up by Aplicar after the fields, because CampoFoco
// copies the FechaInicial pointer, which is still null before that field is built.
TF60::TF60(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F60"));
  setWindowTitle(QStringLiteral("Emisión de documentos"));
  setTag(60);
  resize(640, 372);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  // The number chosen here goes into the selection and is also compared with TIP of file 28 in
  // TipoSalidaconCambio, so the options and that column must share one numbering.
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Left = 10, .Top = 50, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Tipo = Entero, .TabladeOpciones = 16,
                            .Titulo = QStringLiteral("Documentos a emitir"), .TituloEsp = 130, .ComboWidth = 150});
  FechaEmision = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaEmision"), .Left = 330, .Top = 50, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral(" Fecha Emisión"), .TituloEsp = 110});
  // The selection carries the number of the option and not its text, so a change in the order of
  // these texts changes what the run is asked for.
  Situacion = OpcionesLedger(this, this, "Situacion", QStringLiteral("Situación"),
                             {QStringLiteral("Todos"), QStringLiteral("Validados y no listados"),
                              QStringLiteral("Validados y ya listados")},
                             10, 76, 130);
  Situacion->setComboWidth(180);

  GrupoDocumentos = GrupoLedger(this, "GrupoDocumentos", QStringLiteral("Emisión entre documentos"), 6, 104, 628, 74);
  Periodo = new TEntradaConsulta(this, GrupoDocumentos,
                                 {.Name = QStringLiteral("Periodo"), .Left = 8, .Top = 20, .Barra = 1,
                                  .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(60/Código),NOM(250/Descripción)"),
                                  .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Periodo contable"),
                                  .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 160});
  SerieDocumentos = CampoSerie(this, GrupoDocumentos, "SerieDocumentos", 8, 46);
  DocumentoInicial = CampoDocumento(this, GrupoDocumentos, "DocumentoInicial", QStringLiteral("Doc.inicial"), 380, 20);
  DocumentoFinal = CampoDocumento(this, GrupoDocumentos, "DocumentoFinal", QStringLiteral("Doc.final"), 380, 46);

  GrupoVencimientos =
      GrupoLedger(this, "GrupoVencimientos", QStringLiteral("Emisión entre fechas vencimiento"), 6, 182, 628, 126);
  SerieVencimientos = CampoSerie(this, GrupoVencimientos, "SerieVencimientos", 8, 20);
  FechaInicial = CampoFecha(this, GrupoVencimientos, "FechaInicial", QStringLiteral("Fecha inicial"), 8, 46);
  FechaFinal = CampoFecha(this, GrupoVencimientos, "FechaFinal", QStringLiteral("Fecha final"), 330, 46);
  TipoVencimientos = OpcionesLedger(this, GrupoVencimientos, "TipoVencimientos",
                                    QStringLiteral("Tipo de vencimientos"),
                                    {QStringLiteral("Todos los vencimientos"),
                                     QStringLiteral("Solo vencimientos agrupados"),
                                     QStringLiteral("Solo vencimientos no agrupados")},
                                    8, 72, 130);
  TipoVencimientos->setComboWidth(200);
  // Look-up over the due date types of file 28. A change of its value goes through
  // TipoSalidaconCambio, which may empty it again.
  Tipo = new TEntradaConsulta(this, GrupoVencimientos,
                              {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = 98, .Barra = 1, .FicheroSalida = 28,
                               .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(80/Código),NOM(300/Nombre)"), .Mayusculas = true,
                               .LongitudEdit = 3, .Titulo = QStringLiteral("Tipo de Vencimiento"), .TituloEsp = 130,
                               .WidthEntrada = 50, .WidthSalida = 200});

  GrupoValidacion =
      GrupoLedger(this, "GrupoValidacion", QStringLiteral("Emisión entre fechas de validación"), 6, 312, 628, 50);
  FecIniValidacion = CampoFecha(this, GrupoValidacion, "FecIniValidacion", QStringLiteral("Fecha inicial"), 8, 20);
  FecFinValidacion = CampoFecha(this, GrupoValidacion, "FecFinValidacion", QStringLiteral("Fecha final"), 330, 20);

  // The bar is bound to no file: the screen keeps no records.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesFunciones({QStringLiteral("Listado*Listar de documentos")}),
                   .CampoFoco = FechaInicial,
                   .Construir = true,
                   .NoInicializar = true});
  // Barra1Funcion answers number 1, the listing button; other numbers the bar may send have no
  // effect.
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // The bar holds no record and is never initialised: its look-up fields
  // are bound to their files here.
  for (TEntradaConsulta* c : {Periodo, SerieDocumentos, SerieVencimientos, Tipo}) c->RefrescarFicherosTemporales();
}

TF60::~TF60() = default;

// Sets the values the screen opens with. The document numbers and the four range dates are not
// filled here, and the issue date does not count as a range, so the user still has to give at
// least one limit before a run can start.
void TF60::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  // Read once and used for both groups, so they open with the same series.
  const QString serie = SerieRecibidasDefecto();
  SerieDocumentos->setValor(serie);
  SerieVencimientos->setValor(serie);
  Situacion->setValor(1);
  TipoVencimientos->setValor(1);
  FechaEmision->setValor(FechaHoy());
  FechaInicial->Foco();
}

// Takes the fields as they stand, without checking them: codes are trimmed, blank numbers and
// dates become 0. The start checks and the run each call it, so a new criterion has to be added
// here to reach either.
TSeleccionDocumentos TF60::Seleccion() const {
  TSeleccionDocumentos s;
  s.Documento = ValorEntero(Documento);
  s.Situacion = ValorEntero(Situacion);
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.SerieDocumentos = SerieDocumentos->Valor().toString().trimmed();
  s.DocumentoInicial = DocumentoInicial->Valor().toLongLong();
  s.DocumentoFinal = DocumentoFinal->Valor().toLongLong();
  s.SerieVencimientos = SerieVencimientos->Valor().toString().trimmed();
  s.FechaInicial = ValorEntero(FechaInicial);
  s.FechaFinal = ValorEntero(FechaFinal);
  s.TipoVencimientos = ValorEntero(TipoVencimientos);
  s.Tipo = Tipo->Valor().toString().trimmed();
  s.FecIniValidacion = ValorEntero(FecIniValidacion);
  s.FecFinValidacion = ValorEntero(FecFinValidacion);
  return s;
}

// Runs when the type field is left with a new value. A blank code or one not found in file 28 ends
// it without a message.
void TF60::TipoSalidaconCambio() {
  const QString codigo = Tipo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  const QList<TFilaDatos> tipos =
      LeerFilasFichero(28, QString(), 0, TCadenaFiltro{Igual(QStringLiteral("COD"), codigo)});
  if (tipos.isEmpty()) return;
  // With document kind 2 chosen, a type whose TIP is 2 is kept, while one with TIP 3 brings the
  // warning, is cleared and gets the focus back.
  if (tipos.first().value(QStringLiteral("TIP")).toInt() == ValorEntero(Documento)) return;
  MensajeAviso(QStringLiteral("El tipo de vencimiento no se corresponde con los documentos a emitir"));
  Tipo->setValor(QString());
  Tipo->Foco();
}

void TF60::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  const TSeleccionDocumentos s = Seleccion();
  // One limit of the six is enough: a final due date of 20240630 alone passes. A series, a period
  // or a type does not count as a limit, so a run cannot start on those alone.
  if (s.DocumentoInicial == 0 && s.DocumentoFinal == 0 && s.FechaInicial == 0 && s.FechaFinal == 0 &&
      s.FecIniValidacion == 0 && s.FecFinValidacion == 0) {
    MensajeAviso(QStringLiteral("Faltan datos para comenzar la emisión de los documentos"));
    return;
  }
  // An initial document number is refused without its period. Runs limited just by dates do not
  // need one.
  if (s.DocumentoInicial != 0 && s.Periodo.isEmpty()) {
    MensajeAviso(QStringLiteral("Debe indicar el Periodo Contable"));
    return;
  }
  TResultadoEmision r;
  // An ErrorPrograma becomes a message and skips the list of reasons, since r was not assigned.
  // Other exception types pass on to the caller.
  try {
    r = EmitirDocumentos();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  // Each reason once; their due dates stay unmarked.
  QStringList vistos;
  // Several due dates can fail for the same reason. The reasons A, blank, B, A give two messages,
  // A and then B, in the order first met.
  for (const QString& e : r.Errores) {
    if (e.isEmpty() || vistos.contains(e)) continue;
    vistos << e;
    MensajeAviso(e);
  }
}

// Salida lets a caller direct the documents elsewhere; with null the run uses the local programa,
// which lives until the call returns.
TResultadoEmision TF60::EmitirDocumentos(TSalidaDocumentos* Salida) {
  const int fecha = ValorEntero(FechaEmision);
  // Splits the yyyymmdd date by remainder and division: 20240315 gives day 15, month 3 and year
  // 2024. A blank date gives three zeros.
  DiaEmision = fecha % 100;
  MesEmision = fecha / 100 % 100;
  AnoEmision = fecha / 10000;
  TSalidaDocumentosPrograma programa;
  const TVentanaProceso ventana(QStringLiteral("Emitiendo documentos"), false);
  // The leading :: picks the free function; without it the name would find this method, which does
  // not take these arguments. The callback passes each progress line on to the process window.
  return ::EmitirDocumentos(Seleccion(), fecha, Salida ? *Salida : programa,
                            [](const QString& Linea) { ActualizarMensajeProceso(Linea); });
}
