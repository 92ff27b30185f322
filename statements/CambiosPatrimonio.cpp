/*
 * Builds and runs a grid screen whose rows, columns, measures and options come from a
 * TMiembroPatrimonio. Choosing a period shows the stored document or, if there is none, works the
 * figures out from the ledger and totals them. Calculations read the boxes into a map, change the
 * map and write it back, with casillas_ and the maps sharing the keys of CasillaPatrimonio.
 * recordada_ keeps the grid as last loaded, cleared or stored, and SinGrabar compares against it.
 * The bar stores, deletes and lists the document, and with EnlaceImpuesto the outcome is also
 * handed back through DevolverImpuesto.
 */
#include "statements/CambiosPatrimonio.h"

#include "statements/CampoPeriodoEstado.h"
#include "statements/EstadoDocumento.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/InformesFastReport.h"
#include "app/InformesRave.h"
#include "app/PasoPantalla.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/data/CambiosPatrimonio.h"
#include "statements/data/DocumentoCuentasAnuales.h"
#include "statements/ImpresionEstado.h"
#include "statements/data/RecargaImpuesto.h"

namespace {

constexpr int kAltoFila = 22;
constexpr int kAnchoImporte = 60;
constexpr int kEspacioTitulo = 180;
constexpr int kIzquierda = 4;
constexpr int kArribaRejilla = 40;

// The first column starts at the left margin and carries the row title before its box, so later
// columns are moved right by the title width. With boxes of 60, index 0 gives 4, index 1 gives 4 +
// 180 + 66 = 250 and index 2 gives 316.
int XColumna(int Indice, int Ancho = kAnchoImporte) {
  return kIzquierda + (Indice == 0 ? 0 : kEspacioTitulo + Indice * (Ancho + 6));
}

}  // namespace

TFCambiosPatrimonio::TFCambiosPatrimonio(const TMiembroPatrimonio& Miembro, QWidget* Propietario)
    : TFormulario(Propietario), miembro_(Miembro) {
  setObjectName(QStringLiteral("F%1").arg(Miembro.Pantalla));
  setWindowTitle(Miembro.Caption);
  setTag(Miembro.Pantalla);
  Documento = Miembro.Documento;
  // Without a width of its own the window is sized to reach 40 pixels past the last box: three
  // columns of 60 give 316 + 60 + 40 = 416.
  if (Miembro.AnchoVentana > 0)
    resize(Miembro.AnchoVentana, Miembro.AltoVentana);
  else
    resize(XColumna(static_cast<int>(Miembro.Columnas.size()) - 1, Miembro.AnchoCasilla) + Miembro.AnchoCasilla + 40,
           756);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CrearPeriodoEstado(
      this, Miembro.Actividad ? QStringLiteral("Periodo Contable") : QStringLiteral("Ejercicio"), 120);
  // Only members with activities get this field, so later uses test the pointer first.
  if (Miembro.Actividad) {
    Actividad = new TEntradaConsulta(this, this,
                                     {.Name = QStringLiteral("Actividad"), .Left = 520, .Top = 44, .Barra = 1,
                                      .FicheroSalida = 49, .CampoEntrada1 = QStringLiteral("COD"),
                                      .CampoSalida1 = QStringLiteral("NOM"),
                                      .CamposGrid = QStringLiteral("COD(40/Código),NOM(400/Actividad)"),
                                      .Tipo = ecEntero, .LongitudEdit = 3, .Titulo = QStringLiteral("Actividad"),
                                      .TituloEsp = 80});
    Actividad->setToolTip(QStringLiteral("Actividad"));
  }
  CrearRejilla();
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesDocumentoEstado(Miembro.FuncionConfiguracion), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  if (Actividad) Actividad->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  if (Actividad) Actividad->OnSalidaconCambio = [this](QObject*) { ActividadSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TFCambiosPatrimonio::~TFCambiosPatrimonio() {
  // The year lives in the shared data and PrimeraVez reads it on opening. Left set, it would make
  // the next screen with the link start as if it had been called for that year.
  if (miembro_.EnlaceImpuesto) DatosPrincipal().AnoSOCPaso = 0;
}

void TFCambiosPatrimonio::CrearRejilla() {
  const int columnas = static_cast<int>(miembro_.Columnas.size());
  const int ancho = miembro_.AnchoCasilla;
  const bool propia = miembro_.XTotal > 0;
  // The x of the box of the column at Indice: on a layout of its own,
  // column 01 at its left and the others evenly from column 02 to the
  // total column.
  auto x = [&](int Indice) {
    if (!propia) return XColumna(Indice, ancho);
    if (Indice == 0) return miembro_.IzquierdaColumna1;
    // The columns from the second to the total share the distance evenly. With XColumna2 at 300,
    // XTotal at 900 and five columns the step is 600 / 3 = 200, giving 300, 500, 700 and 900. Each
    // x is rounded from the exact product, so rounding errors do not add up, and the test on the
    // count avoids dividing by zero with two columns.
    const double paso = columnas > 2 ? double(miembro_.XTotal - miembro_.XColumna2) / (columnas - 2) : 0.0;
    return miembro_.XColumna2 + static_cast<int>(std::lround((Indice - 1) * paso));
  };
  // What is left for the title once the first box is made to end one pixel before column 02. With
  // XColumna2 at 300, boxes of 60 and a left of 4 it is 235, so the box runs from 239 to 299.
  const int espacioTitulo = propia ? miembro_.XColumna2 - 1 - ancho - miembro_.IzquierdaColumna1 : kEspacioTitulo;
  const int arriba = propia ? 40 + miembro_.AltoCabecera : 72;
  QWidget* padre = this;
  if (miembro_.RejillaEnGrupo) {
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GroupBox11"));
    QFont negrita = grupo->font();
    negrita.setBold(true);
    grupo->setFont(negrita);
    grupo->setGeometry(0, arriba, width(), height() - arriba);
    padre = grupo;
  }
  Contenedor = new QScrollArea(padre);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  if (padre == this) {
    Contenedor->setGeometry(0, arriba, width(), height() - arriba);
  } else {
    Contenedor->setGeometry(1, 1, padre->width() - 2, padre->height() - 2);
    Contenedor->setFrameShape(QFrame::NoFrame);
    // The boxes keep the program's font, not the group's bold.
    Contenedor->setFont(font());
  }
  // Created without a parent; the scroll area takes ownership in setWidget at the end.
  auto* tablero = new QWidget();
  tablero->setObjectName(propia && !miembro_.RejillaEnGrupo ? QStringLiteral("Tablero2")
                                                            : QStringLiteral("TableroPagina1"));
  const int altoFila = propia ? miembro_.AltoFila : kAltoFila;
  const int arribaRejilla = propia ? miembro_.ArribaRejilla : kArribaRejilla;
  tablero->resize(x(columnas - 1) + ancho + (propia ? 4 : 20),
                  arribaRejilla + static_cast<int>(miembro_.Filas.size()) * altoFila + (propia ? 2 : 20));
  for (int i = 0; i < columnas; ++i) {
    auto* e = new QLabel(miembro_.Encabezados.value(i), tablero);
    e->setObjectName(QStringLiteral("Columna%1").arg(miembro_.Columnas.at(i), 2, 10, QLatin1Char('0')));
    e->setWordWrap(true);
    e->setAlignment(Qt::AlignCenter);
    // The first heading goes over the box, not over the row title to its left.
    const int xe = i == 0 ? x(0) + espacioTitulo : x(i);
    e->setGeometry(xe, 2, propia ? ancho : ancho + 4, arribaRejilla - 4);
    QFont f = e->font();
    // Never below 6 points; a font measured in pixels reports a point size of -1 and ends at 6
    // too.
    f.setPointSize(std::max(f.pointSize() - (propia ? 3 : 2), 6));
    e->setFont(f);
  }
  int y = arribaRejilla;
  const int total = miembro_.ColumnaTotal;
  for (const TFilaPatrimonio& f : miembro_.Filas) {
    for (int i = 0; i < columnas; ++i) {
      const int c = miembro_.Columnas.at(i);
      const bool primera = i == 0;
      // A total box is typed in only when its row is listed in TotalesTecleables. A calculated row
      // stays disabled in every column, even if it is listed.
      const bool tecleable = c == total && miembro_.TotalesTecleables.contains(f.Fila);
      auto* e = new TEntrada(this, tablero,
                             {.Name = NombreCasillaPatrimonio(miembro_, f.Fila, c), .Left = x(i), .Top = y,
                              .Barra = 1, .Tipo = TEntradaTipo::Importe, .LongitudEdit = 12,
                              .Titulo = primera ? f.Titulo : QString(), .TituloEsp = primera ? espacioTitulo : 0,
                              .EdicionWidth = ancho, .EtiquetaNegrita = primera && f.Negrita,
                              .Enabled = !f.Calculada && (c != total || tecleable)});
      e->Moneda = MEEuros;
      // The total boxes typed in: 0531, 0532, 0631 and 0632 run the
      // formulas when left changed, the others nothing.
      if (c != total || (tecleable && (f.Fila % 100 == 31 || f.Fila % 100 == 32))) {
        // Row and column are captured by value, because the handler runs long after this loop has
        // ended. The remainder tested above picks the row within its block: 531 and 631 both leave
        // 31.
        const int fila = f.Fila;
        e->OnSalidaconCambio = [this, fila, c](QObject*) { CalcularTotales(fila, c); };
      }
      casillas_.insert(CasillaPatrimonio(f.Fila, c), e);
    }
    y += altoFila;
  }
  Contenedor->setWidget(tablero);
}

// Gives null when the grid has no such box, so callers test the result; Importe then answers 0 and
// TituloFila an empty text.
TEntrada* TFCambiosPatrimonio::Casilla(int Fila, int Columna) const {
  return casillas_.value(CasillaPatrimonio(Fila, Columna));
}

double TFCambiosPatrimonio::Importe(int Fila, int Columna) const {
  const TEntrada* e = Casilla(Fila, Columna);
  return e ? e->Valor().toDouble() : 0.0;
}

QString TFCambiosPatrimonio::TituloFila(int Fila) const {
  // Only the first box of a row carries the title, so this relies on the first entry of Columnas
  // being column 1.
  const TEntrada* e = Casilla(Fila, 1);
  return e ? e->Titulo() : QString();
}

bool TFCambiosPatrimonio::SinContabilidad() const {
  return miembro_.SinContabilidad && ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOUnoTres);
}

QMap<int, double> TFCambiosPatrimonio::Rejilla() const {
  QMap<int, double> g;
  for (auto it = casillas_.cbegin(); it != casillas_.cend(); ++it) g.insert(it.key(), it.value()->Valor().toDouble());
  return g;
}

void TFCambiosPatrimonio::PonerRejilla(const QMap<int, double>& g) {
  // A key missing from the map sets its box to 0, which is how LimpiarImportes clears the whole
  // grid with an empty map. A map meant to change a few boxes must therefore start from Rejilla().
  for (auto it = casillas_.cbegin(); it != casillas_.cend(); ++it) it.value()->setValor(g.value(it.key()));
}

void TFCambiosPatrimonio::LimpiarImportes() {
  PonerRejilla({});
  // The cleared grid becomes the reference, otherwise the zeros would count as changes not stored.
  RecordarRejilla();
}

void TFCambiosPatrimonio::RecordarRejilla() { recordada_ = Rejilla(); }

bool TFCambiosPatrimonio::SinGrabar() const {
  // Amounts are compared as whole cents, so noise in the doubles is no change: 10.004 and 10.00
  // both give 1000, while 10.01 gives 1001. A key not remembered counts as 0.
  for (auto it = casillas_.cbegin(); it != casillas_.cend(); ++it)
    if (std::llround(it.value()->Valor().toDouble() * 100) != std::llround(recordada_.value(it.key()) * 100))
      return true;
  return false;
}

// A grid typed and not stored is cleared only on the user's word.
bool TFCambiosPatrimonio::ConfirmarSinGrabar() const {
  // The question is asked only when something differs; with nothing to lose the answer is true at
  // once.
  return !SinGrabar() ||
         Confirmar(QStringLiteral("Se han realizado modificaciones en el documento que no han sido grabadas"),
                   QStringLiteral("Confirme que desea continuar sin grabar"), false);
}

bool TFCambiosPatrimonio::event(QEvent* Evento) {
  // Read before the base handler, so the call below depends on the state before this event.
  // PrimeraVez makes its own call to Activar.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) Activar();
  return r;
}

void TFCambiosPatrimonio::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (miembro_.FuncionConfiguracion == 9 && ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOInstalacion))
    Barra1->DesactivarIcono(9);
  if (Actividad)
    Actividad->setVisible(DatosPrincipal().Actividades &&
                          !ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOUnoTres));
  if (miembro_.EnlaceImpuesto) {
    AnoSOCPaso = DatosPrincipal().AnoSOCPaso;
    AnoSOCActual = DatosPrincipal().AnoSOCActual;
  }
  // Only a screen opened on its own starts with the default period. With a year passed in, the
  // period is set in Activar instead.
  if (AnoSOCPaso == 0) {
    Periodo->setValor(ParametrosActual().PeriodoDefecto);
    if (!ParametrosActual().PeriodoDefecto.trimmed().isEmpty()) PeriodoSalidaconCambio();
  }
  // The definitions on function 13: not in the mode without ledger, and
  // with ConfiguracionSoloInstalacionCero not in any installation kind but
  // 0 either.
  if (miembro_.FuncionConfiguracion == 13 &&
      (SinContabilidad() || (miembro_.ConfiguracionSoloInstalacionCero &&
                             ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOInstalacion))))
    Barra1->DesactivarIcono(13);
  // Both flags must be set before Activar, which reads PrimerPaso and hands NoPasar to
  // PasarImpuesto.
  PrimerPaso = true;
  NoPasar = false;
  Activar();
}

void TFCambiosPatrimonio::Activar() {
  // Moneda belongs to the whole application and other screens change it, so euros are set again on
  // each activation.
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (!miembro_.EnlaceImpuesto || !PrimerPaso) return;
  if (PasarImpuesto(true, AnoSOCPaso, AnoSOCActual, NoPasar)) {
    Periodo->setValor(AnoSOCActual);
    // The handler is called by hand after setValor, as in PrimeraVez, to load the document of the
    // new period.
    PeriodoSalidaconCambio();
  }
}

void TFCambiosPatrimonio::EstadoBorrar(bool Existe) { MostrarBorrarDocumento(Barra1, Existe); }

void TFCambiosPatrimonio::CalcularDesdeContabilidad() {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString codigo = Periodo->Valor().toString().trimmed();
  const TRedondeoEstado redondeo(false);
  const QList<TLineaPatrimonio> lineas = LineasPatrimonio(miembro_, LeerTipoLibro(miembro_.Tipo));
  TSeriesPatrimonio series;
  // With no activity field, or with activity 0, the series stay empty.
  if (Actividad && Actividad->Valor().toInt() != 0) series = SeriesActividadPatrimonio(Actividad->Valor().toInt());
  // Starts from the grid on screen, so boxes the transfer does not touch are written back with the
  // amounts they had.
  QMap<int, double> g = Rejilla();
  TraspasarImportesPatrimonio(miembro_, lineas,
                              SaldosPatrimonio(*a, lineas, codigo, ParametrosActual().DigitosPlan, redondeo, series), g,
                              redondeo);
  PonerRejilla(g);
}

void TFCambiosPatrimonio::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  try {
    // Held outside the if so that the window lasts for the whole load. It is destroyed on the
    // early return as well, and before the catch below shows its message.
    std::unique_ptr<TVentanaProceso> progreso;
    if (!miembro_.TextoProgreso.isEmpty()) progreso = std::make_unique<TVentanaProceso>(miembro_.TextoProgreso, false);
    AnoEjercicio = 0;
    // Dates are whole numbers in the form yyyymmdd, so 20230101 / 10000 gives 2023. The year stays
    // 0 when the code is blank or the period cannot be read.
    if (!codigo.isEmpty() && LeerPeriodo(codigo)) AnoEjercicio = PeriodoActual().FechaInicial / 10000;
    // Row titles may depend on the year, so they are renewed before any amounts are loaded, also
    // for a blank period.
    for (const TFilaPatrimonio& f : miembro_.Filas)
      if (TEntrada* e = Casilla(f.Fila, 1)) e->setTitulo(TituloFilaPatrimonio(f, AnoEjercicio));
    LimpiarImportes();
    if (codigo.isEmpty()) {
      EstadoBorrar(false);
      return;
    }
    const bool existe = TDocumentoCuentasAnuales::Existe(codigo, Documento);
    if (existe) {
      // A stored document is shown as stored, totals included.
      PonerRejilla(RejillaDocumentoPatrimonio(
          miembro_, TDocumentoCuentasAnuales::Leer(codigo, Documento, miembro_.Familia)));
    } else {
      // Without a ledger the amounts stay at 0 for the user to type, and the totals are still run.
      // TotalesCalculados also sets ModificadaAnterior, so a new document can be stored without
      // any typing.
      if (!SinContabilidad()) CalcularDesdeContabilidad();
      // As if the first box had changed.
      TotalesCalculados({1});
      if (TEntrada* e = Casilla(miembro_.Filas.first().Fila, 1)) e->Foco();
    }
    // Taken after loading and totals, so that figures filled in by the program are not reported as
    // unsaved.
    RecordarRejilla();
    EstadoBorrar(existe);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFCambiosPatrimonio::ActividadSalidaconCambio() {
  if (Periodo->Valor().toString().trimmed().isEmpty()) return;
  try {
    // Another activity always means fresh ledger figures, even where the period has a stored
    // document; that one changes only through GrabarDocumento. All columns are totalled here, not
    // just the first.
    LimpiarImportes();
    CalcularDesdeContabilidad();
    TotalesCalculados(miembro_.Columnas);
    RecordarRejilla();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFCambiosPatrimonio::CalcularTotales(int Fila, int Columna) {
  // The formulas work on a copy of the whole grid, which is written back in one go, because a
  // change in one box can reach totals in other rows and columns.
  QMap<int, double> g = Rejilla();
  CalcularTotalesPatrimonio(miembro_, Fila, Columna, g, TRedondeoEstado(false));
  PonerRejilla(g);
  ModificadaAnterior = true;
}

void TFCambiosPatrimonio::TotalesCalculados(const QList<int>& Columnas) {
  QMap<int, double> g = Rejilla();
  TotalesCalculadosPatrimonio(miembro_, Columnas, g, TRedondeoEstado(false));
  PonerRejilla(g);
  ModificadaAnterior = true;
}

bool TFCambiosPatrimonio::GrabarDocumento() {
  QString error;
  bool hecho = false;
  {
    // The inner block closes the progress window before an error message can appear.
    const TVentanaProceso progreso(QStringLiteral("Grabando documento"), false);
    hecho = TDocumentoCuentasAnuales::Grabar(Periodo->Valor().toString().trimmed(), Documento,
                                             FilasDocumentoPatrimonio(miembro_, Rejilla()), error);
  }
  if (!hecho) {
    MensajeAviso(error);
    return false;
  }
  // Reached only after a successful store; after a failure the old reference stays and the changes
  // still count as unsaved.
  RecordarRejilla();
  EstadoBorrar(true);
  return true;
}

void TFCambiosPatrimonio::Barra1Funcion(int Funcion) {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // Handled before the switch because its number depends on the member, and before the blank test
  // because it needs no period.
  if (Funcion == miembro_.FuncionConfiguracion) {
    // Button 9 is off for "VEROVA" and any installation kind but 0.
    if (Funcion == 9 && ModoSinContabilidadPrograma(TSinContabilidad::VeroVaOInstalacion)) return;
    if (!ConfirmarSinGrabar()) return;
    Periodo->setValor(QString());
    LimpiarImportes();
    TPasoPantalla paso;
    paso.NumeroPaso = miembro_.NumeroPaso;
    if (TAplicacion* a = ObtenerAplicacion()) a->EntrarenOpcion(104, paso);
    return;
  }
  if (codigo.isEmpty()) return;
  switch (Funcion) {
    case 1:
      // Members without MarcaCambio store every time, the others only once ModificadaAnterior is
      // set. If storing fails, GrabarDocumento has already told the user and the function ends
      // with the grid intact.
      if ((ModificadaAnterior || !miembro_.MarcaCambio) && !GrabarDocumento()) return;
      if (miembro_.MarcaCambio && AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado grabado"));
      EstadoBorrar(true);
      Periodo->Foco();
      // Comes last because it may close the window.
      ActualizarImpuestoGrabado();
      return;
    case 2:
      if (!BorrarDocumentoConfirmado(QStringLiteral("Confirme que desea eliminar el documento"), codigo, Documento))
        return;
      if (miembro_.MarcaCambio && AnoSOCPaso == 0) MensajeAviso(QStringLiteral("El documento ha quedado borrado"));
      EstadoBorrar(false);
      LimpiarImportes();
      Periodo->setValor(QString());
      Periodo->Foco();
      ActualizarImpuestoBorrado();
      return;
    case 5:
    case 6:
    case 7:
      // Without LimpiarTrasSalida the document is stored first, so what is listed matches what is
      // kept, and a failed store stops the listing. With it, the grid is listed unstored and
      // afterwards cleared, subject to the user's word if there are changes.
      if (!miembro_.LimpiarTrasSalida && !GrabarDocumento()) return;
      // Functions 5, 6 and 7 become formats 2, 3 and 4.
      Formato = Funcion - 3;
      ListarModelo();
      if (miembro_.LimpiarTrasSalida && ConfirmarSinGrabar()) {
        LimpiarImportes();
        Periodo->setValor(QString());
        Periodo->Foco();
      }
      return;
    default:
      return;
  }
}

void TFCambiosPatrimonio::ListarModelo() {
  if (!ComprobarPaqueteEstado(miembro_.Descarga)) return;
  if (miembro_.ImpresionPlantilla) {
    ListarPlantilla();
    return;
  }
  const QString informe = miembro_.Descarga + QStringLiteral(",") + miembro_.Informe;
  const TAplicacion* a = ObtenerAplicacion();
  const QString carpeta = a ? a->DiscoPrograma + a->RutaRaiz + miembro_.Carpeta : miembro_.Carpeta;
  // Read once, so all pages are filled from the same amounts.
  const QMap<int, double> rejilla = Rejilla();
  {
    const TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ElegirFamiliaFondoRave(miembro_.Fondo);
    ProcesarInformeRave(0, informe, QString());
    // Pages count from 1, and the number picks both the page and its background: page 2 uses
    // "Pagina2" and the image ending in "2.JPG". The page is chosen first, since the calls that
    // follow do not name one.
    for (int pagina = 1; pagina <= miembro_.ColumnasPagina.size(); ++pagina) {
      ProcesarInformeRave(0, informe, QStringLiteral("Pagina%1").arg(pagina));
      ProcesarInformeRave(2, QStringLiteral("Fondo"), carpeta + miembro_.Fondo + QString::number(pagina) + QStringLiteral(".JPG"));
      ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
      EmpresaPaginaEstado();
      const QMap<QString, QString> textos = TextosPaginaPatrimonio(miembro_, pagina, rejilla, AnoEjercicio);
      for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(1, it.key(), it.value());
    }
  }
  // Runs after the block above has closed the progress window. The year is added to the PDF name
  // and the period code to the mail subject.
  SalidaInformeEstado(Formato, miembro_.Informe, miembro_.NombrePdf + QString::number(AnoEjercicio),
                      miembro_.AsuntoCorreo + Periodo->Valor().toString().trimmed());
}

void TFCambiosPatrimonio::ActualizarImpuestoGrabado() {
  // AnoSOCPaso is 0 when the screen was opened on its own; it then stays open and nothing is
  // handed back.
  if (!miembro_.EnlaceImpuesto || AnoSOCPaso == 0) return;
  DevolverImpuesto(AnoSOCPaso, ModificadaAnterior);
  Close();
}

void TFCambiosPatrimonio::ActualizarImpuestoBorrado() {
  if (!miembro_.EnlaceImpuesto || AnoSOCPaso == 0) return;
  // A deletion is always reported as a change, whatever ModificadaAnterior holds.
  DevolverImpuesto(AnoSOCPaso, true);
  Close();
}

void TFCambiosPatrimonio::ListarPlantilla() {
  // The template finds boxes by object name instead of by row and column key. The map only borrows
  // the pointers, as the boxes belong to the window, and as_const keeps the loop from detaching
  // the shared container.
  QMap<QString, const TEntrada*> porNombre;
  for (const TEntrada* e : std::as_const(casillas_)) porNombre.insert(e->objectName(), e);
  ListarPlantillaRejilla(miembro_, AnoEjercicio, Formato, Periodo->Valor().toString().trimmed(), porNombre, true);
}
