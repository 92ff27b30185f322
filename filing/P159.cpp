/*
 * Collects the choices for a period's official books and hands them to GenerarLibrosOficiales in
 * one structure, Libros. Reading the period fills its dates and folds the recorded state of each
 * statement into notices and marks; TomarCampos copies the remaining fields just before the run.
 * Libros.Periodo therefore tells which period was last read successfully, and the run is refused
 * when the field holds another code. Format and paper choices only rearrange the screen: hidden
 * marks may keep their value, and TomarCampos discards those that do not apply.
 */
#include "filing/P159.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "controls/Ruta.h"
#include "filing/CamposEmision.h"
#include "filing/data/EmisionCuentas.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// A check field holds "*" when marked and an empty text when not. Reading and writing through this
// pair keeps that convention in one place.
bool Marcado(const TEntrada* e) { return e->Valor().toString().trimmed() == QLatin1String("*"); }
void Marcar(TEntrada* e, bool Valor) { e->setValor(Valor ? QStringLiteral("*") : QString()); }

// The row step is shared by the constructor and AjustarFlujosEfectivo, which moves the last row;
// the two must agree or that row would fall out of line.
constexpr int kFila = 26;
constexpr int kAviso = 260;
const char* const kDiarioPapel = "LIBRO DE DIARIO. Número";
const char* const kInventarioPapel = "INVENTARIO Y CUENTAS ANUALES. Número";

}  // namespace

TF159::TF159(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F159"));
  setWindowTitle(QStringLiteral("Generación de Libros Electrónicos Oficiales"));
  setTag(159);
  resize(600, 640);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->move(8, 4);

  Periodo = CampoPeriodoEmision(this, 48, QStringLiteral("Ejercicio"), 130);
  Formato = new TEntrada(this, this,
                         {.Name = QStringLiteral("Formato"), .Left = 8, .Top = 76, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Formato de libros"),
                          .TituloEsp = 130, .ComboWidth = 170,
                          .Items = {QStringLiteral("Formato PYMES"), QStringLiteral("Formato Abreviado"),
                                    QStringLiteral("Formato Normal")}});
  FechaEmision = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaEmision"), .Left = 330, .Top = 76, .Barra = 1,
                               .Tipo = Fecha, .Titulo = QStringLiteral("Fecha emisión"), .TituloEsp = 100,
                               .EdicionWidth = 90});
  FormatoPapel = new TEntrada(this, this,
                              {.Name = QStringLiteral("FormatoPapel"), .Left = 8, .Top = 104, .Barra = 1,
                               .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Tipo de libros"),
                               .TituloEsp = 130, .ComboWidth = 170,
                               .Items = {QStringLiteral("Formato papel"), QStringLiteral("Formato electrónico")}});
  RutaLibros = new TRuta(this, this,
                         {.Name = QStringLiteral("RutaLibros"), .Left = 8, .Top = 132, .Barra = 1,
                          .Titulo = QStringLiteral("Ruta de generación de los ficheros"), .TituloEsp = 230,
                          .LongitudEdit = 80, .WidthEntrada = 330, .Visible = false});

  GrupoLibros = new QGroupBox(QStringLiteral("Libros a generar"), this);
  GrupoLibros->setObjectName(QStringLiteral("GrupoLibros"));
  GrupoLibros->setGeometry(4, 164, 590, 440);
  // The title narrows as the field is indented, so the boxes line up: 10 + 210 and 30 + 190 both
  // end at 220.
  const auto marca = [this](const char* Nombre, const QString& Titulo, int Left, int Top) {
    return new TEntrada(this, GrupoLibros,
                        {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .TipoEntrada = TeCheck,
                         .Titulo = Titulo, .TituloEsp = 210 - (Left - 10)});
  };
  // Placed on the row of a book's heading, 40 to the right of the notices, to leave room for the
  // long paper title.
  const auto numero = [this](const char* Nombre, int Top) {
    return new TEntrada(this, GrupoLibros,
                        {.Name = QLatin1String(Nombre), .Left = kAviso + 40, .Top = Top, .Barra = 1, .Tipo = Entero,
                         .LongitudEdit = 3, .EdicionWidth = 40});
  };
  // y is advanced inside the argument of the first item of a row, and what follows on that row
  // reuses it. The first rows fall at 20, 46 and 76, the last step being 26 + 4 before a heading.
  // Moving a statement therefore moves the rows after it.
  int y = 20;
  Renumerar = marca("Renumerar", QStringLiteral("Renumerar asientos"), 10, y);
  LabelCerrado =
      EtiquetaEmision(GrupoLibros, "LabelCerrado", QStringLiteral("Ejercicio no cerrado"), kAviso, y, true);
  PortadaGeneral = marca("PortadaGeneral", QStringLiteral("Portada general de libros"), 10, y += kFila);
  LabelDiario =
      EtiquetaEmision(GrupoLibros, "LabelDiario", QString::fromUtf8(kDiarioPapel), 10, y += kFila + 4, false);
  NumeroDiario = numero("NumeroDiario", y);
  PortadaDiario = marca("PortadaDiario", QStringLiteral("Portada"), 30, y += kFila);
  ResumenDiario = marca("ResumenDiario", QStringLiteral("Resumen"), 30, y += kFila);
  DiarioDetallado = marca("DiarioDetallado", QStringLiteral("Detallado ..................."), 30, y += kFila);
  DiarioResumido = marca("DiarioResumido", QStringLiteral("Resumido ..................."), 30, y += kFila);
  // Starts hidden because it matters only for the summarised journal; DiarioResumidoChange shows
  // it.
  Nivel = new TEntrada(this, GrupoLibros,
                       {.Name = QStringLiteral("Nivel"), .Left = kAviso, .Top = y, .Barra = 1, .TipoEntrada = TeOpciones,
                        .Tipo = Entero, .Titulo = QStringLiteral("Nivel de agrupacion"), .TituloEsp = 130,
                        .ComboWidth = 150,
                        .Items = {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta mayor"),
                                  QStringLiteral("Subcuenta")},
                        .Visible = false});
  LabelInventario = EtiquetaEmision(GrupoLibros, "LabelInventario", QString::fromUtf8(kInventarioPapel), 10,
                                    y += kFila + 4, false);
  NumeroInventario = numero("NumeroInventario", y);
  PortadaInventario = marca("PortadaInventario", QStringLiteral("Portada"), 30, y += kFila);
  BalanceSumasySaldos = marca("BalanceSumasySaldos", QStringLiteral("Balance inventario"), 30, y += kFila);
  NivelSumasySaldos = new TEntrada(
      this, GrupoLibros,
      {.Name = QStringLiteral("NivelSumasySaldos"), .Left = kAviso, .Top = y, .Barra = 1, .TipoEntrada = TeOpciones,
       .Tipo = Entero, .Titulo = QStringLiteral("Nivel de detalle"), .TituloEsp = 130, .ComboWidth = 150,
       .Items = {QStringLiteral("Grupo"), QStringLiteral("Subgrupo"), QStringLiteral("Cuenta"), QStringLiteral("Subcuenta")}});
  BalancesTrimestrales = marca("BalancesTrimestrales", QStringLiteral("Balances trimestrales ....."), 30, y += kFila);
  // One text for the four statement notices. LeerDatosEjercicio shows or hides each of them and
  // then derives the statement's mark from it.
  const QString noGrabado = QStringLiteral("No grabado");
  BalanceSituacion = marca("BalanceSituacion", QStringLiteral("Balance de situación ......"), 30, y += kFila);
  LabelBalance = EtiquetaEmision(GrupoLibros, "LabelBalance", noGrabado, kAviso, y, true);
  PerdidasyGanancias = marca("PerdidasyGanancias", QStringLiteral("Pérdidas y ganancias ....."), 30, y += kFila);
  LabelPyg = EtiquetaEmision(GrupoLibros, "LabelPyg", noGrabado, kAviso, y, true);
  CambiosPatrimonio = marca("CambiosPatrimonio", QStringLiteral("Estado cambios patrimonio"), 30, y += kFila);
  LabelPatrimonio = EtiquetaEmision(GrupoLibros, "LabelPatrimonio", noGrabado, kAviso, y, true);
  FlujosEfectivo = marca("FlujosEfectivo", QStringLiteral("Flujos de efectivo"), 30, y += kFila);
  LabelFlujos = EtiquetaEmision(GrupoLibros, "LabelFlujos", noGrabado, kAviso, y, true);
  ResumenInventario = marca("ResumenInventario", QStringLiteral("Resumen"), 30, y += kFila);

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesEmision(QStringLiteral("Adobe*Generar archivo PDF")),
                   .CampoFoco = Periodo,
                   .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { LeerDatosEjercicio(); };
  // The format needs the same full read as the period, because each format looks for different
  // recorded documents.
  Formato->OnSalidaconCambio = [this](QObject*) { LeerDatosEjercicio(); };
  FormatoPapel->OnSalidaconCambio = [this](QObject*) { FormatoPapelSalidaconCambio(); };
  DiarioDetallado->OnChange = [this](QObject*) { DiarioDetalladoChange(); };
  DiarioResumido->OnChange = [this](QObject*) { DiarioResumidoChange(); };
  RutaLibros->OnSalidaconCambio = [this](QObject*) { RutaLibrosSalidaconCambio(); };

  // FormCreate.
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  if (TAplicacion* a = ObtenerAplicacion()) {
    // A failure is reported and construction goes on, so the screen still opens.
    try {
      a->AbrirFicheroTemporal(48);
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  // Cleared so that PrimeraVez makes its proposals the first time it runs.
  PrimerPaso = false;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

bool TF159::event(QEvent* Evento) {
  // Taken before the base class sees the event: the currency is reset here only if the form was
  // already active in that sense, and PrimeraVez sets it for the first showing.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  // Amounts print in euros whatever another screen left.
  if (Evento->type() == QEvent::WindowActivate && activada)
    if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  return r;
}

// Sets the starting proposals once; later calls only restore the currency. The order matters:
// period and format must be in their fields before LeerDatosEjercicio reads them, and the general
// marks come first because that read then clears those whose data is not recorded.
void TF159::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  if (PrimerPaso) return;
  TEmisionCuentas rutas;
  PrepararRutasCuentas(rutas);
  Libros.RutaTemporal = rutas.RutaTemporal;
  Libros.RutaPDF = rutas.RutaPDF;
  const TParametrosActual& p = ParametrosActual();
  ProponerPeriodoEmision(Periodo, p.PeriodoAnterior.trimmed());
  // A stored value outside 1 to 3 has no option in the list, so 0, for instance, becomes 1.
  Formato->setValor(p.FormatoLibros >= 1 && p.FormatoLibros <= 3 ? p.FormatoLibros : 1);
  FormatoPapel->setValor(1);
  FechaEmision->setValor(FechaHoy());
  for (TEntrada* e : {Renumerar, PortadaGeneral, PortadaDiario, ResumenDiario, DiarioDetallado, PortadaInventario,
                      BalanceSumasySaldos, BalancesTrimestrales, BalanceSituacion, PerdidasyGanancias,
                      CambiosPatrimonio, FlujosEfectivo, ResumenInventario})
    Marcar(e, true);
  // The two journals are alternatives: the detailed one to start with.
  Marcar(DiarioResumido, false);
  Nivel->setVisible(false);
  NivelSumasySaldos->setValor(4);
  FormatoPapelSalidaconCambio();
  LeerDatosEjercicio();
  PrimerPaso = true;
}

// Any value other than 2 counts as paper, the same test as in TomarCampos. Hiding a cover or
// summary leaves its mark as it was, so it returns unchanged when paper is chosen again.
void TF159::FormatoPapelSalidaconCambio() {
  const bool papel = FormatoPapel->Valor().toInt() != 2;
  for (QWidget* w : std::initializer_list<QWidget*>{PortadaGeneral, PortadaDiario, PortadaInventario, ResumenDiario,
                                                     ResumenInventario, NumeroDiario, NumeroInventario})
    w->setVisible(papel);
  RutaLibros->setVisible(!papel);
  LabelDiario->setText(papel ? QString::fromUtf8(kDiarioPapel) : QStringLiteral("LIBRO DE DIARIO"));
  LabelInventario->setText(papel ? QString::fromUtf8(kInventarioPapel) : QStringLiteral("INVENTARIO Y CUENTAS ANUALES"));
  // The heading changes length with the format, and a label does not resize itself outside a
  // layout.
  LabelDiario->adjustSize();
  LabelInventario->adjustSize();
  // Choosing the electronic format proposes the configured folder again, replacing whatever the
  // field held.
  if (!papel) RutaLibros->setText(ParametrosActual().RutaLibrosOficiales.trimmed());
  // The focus moves once the field's exit is over.
  QPointer<TF159> yo(this);
  // The queued call runs from the event loop, after the current handler has returned. The guarded
  // pointer becomes null if the form is destroyed in between.
  QMetaObject::invokeMethod(
      this,
      [yo, papel] {
        if (!yo) return;
        if (papel) yo->FechaEmision->Foco();
        else yo->RutaLibros->Foco();
      },
      Qt::QueuedConnection);
}

// Clearing the other mark may fire its own handler, but an unmarked journal never touches the
// other one, so the two cannot call each other endlessly. Unmarking this one does nothing, which
// lets both journals be left out.
void TF159::DiarioDetalladoChange() {
  if (!Marcado(DiarioDetallado)) return;
  Marcar(DiarioResumido, false);
  Nivel->setVisible(false);
}

void TF159::DiarioResumidoChange() {
  if (Marcado(DiarioResumido)) {
    Marcar(DiarioDetallado, false);
    Nivel->setVisible(true);
    // Each marking starts again from option 3, "Cuenta mayor", whatever level was chosen before.
    Nivel->setValor(3);
  } else {
    Nivel->setVisible(false);
  }
}

// A folder such as "Libros 2023" is refused and the field emptied, while "Libros2023" stays. The
// focus returns through a queued call because the field is still being left at this point.
void TF159::RutaLibrosSalidaconCambio() {
  if (!RutaLibros->Text().contains(QLatin1Char(' '))) return;
  MensajeAviso(QStringLiteral("El nombre de la carpeta no puede contener espacios en blanco"));
  RutaLibros->setText(QString());
  QPointer<TF159> yo(this);
  QMetaObject::invokeMethod(
      this, [yo] {
        if (yo) yo->RutaLibros->Foco();
      },
      Qt::QueuedConnection);
}

// The cash flow statement exists only in format 3. Other formats hide its row, clear its mark and
// close the gap, and the group and the form then take their height from the last row.
void TF159::AjustarFlujosEfectivo() {
  const bool normal = Formato->Valor().toInt() == 3;
  FlujosEfectivo->setVisible(normal);
  Marcar(FlujosEfectivo, normal);
  // Only hidden here: whether to show it depends on the recorded data, which LeerDatosEjercicio
  // checks later.
  if (!normal) LabelFlujos->hide();
  // The summary takes the freed row.
  const QWidget* encima = normal ? static_cast<QWidget*>(FlujosEfectivo) : static_cast<QWidget*>(CambiosPatrimonio);
  // With the constructor's rows, the summary goes to 392 + 26 = 418 in the normal format and to
  // 366 + 26 = 392 in the others. The position is computed from the row above and not from its
  // own, so repeated calls do not make it drift.
  ResumenInventario->move(ResumenInventario->x(), encima->y() + kFila);
  GrupoLibros->resize(GrupoLibros->width(), ResumenInventario->y() + ResumenInventario->height() + 7);
  resize(width(), Barra1->height() + GrupoLibros->y() + GrupoLibros->height() + 40);
}

bool TF159::DocumentoGrabado(int Documento) const {
  // The leading :: is needed: inside the class the plain name finds this one-argument method,
  // which hides the free function.
  return ::DocumentoGrabado(Periodo->Valor().toString().trimmed(), Documento);
}

// Rebuilds the period's data, the notices and the marks that follow from them, so a change of
// period or format replaces marks the user had set by hand on those statements.
void TF159::LeerDatosEjercicio() {
  // Done before any return, because the layout depends on the format alone and must be right even
  // with no period.
  AjustarFlujosEfectivo();
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty()) return;
  try {
    // An unknown code leaves Libros as it was, with the previous period in it. Barra1Funcion
    // relies on that to detect the mismatch.
    if (!LeerPeriodo(codigo)) return;
    // Kept by value, because reading the previous period below changes what PeriodoActual gives.
    const TPeriodosLeidos p = PeriodoActual();
    Libros.Periodo = codigo;
    Libros.AnoInicio = DescomponerFecha(p.FechaInicial).Ano;
    Libros.FechaCierre = p.FechaFinal;
    SerieApertura = p.SerieApertura.trimmed();
    DocumentoApertura = p.DocumentoApertura;
    SeriePyG = p.SeriePyG.trimmed();
    DocumentoPyG = p.DocumentoPyG;
    SerieCierre = p.SerieCierre.trimmed();
    DocumentoCierre = p.DocumentoCierre;
    SerieExistencias = p.SerieExistencias.trimmed();
    DocumentoExistencias = p.DocumentoExistencias;
    Serie8y9 = p.Serie89.trimmed();
    Documento8y9 = p.DocumentoCierre89;
    // A closing document of 0 means the year has not been closed, which shows the notice and later
    // clears the renumbering mark.
    LabelCerrado->setVisible(DocumentoCierre == 0);
    const QString anterior = p.PeriodoAnterior.trimmed();
    if (!anterior.isEmpty()) {
      // A look-up only: the chosen period stays current.
      const TGuardaPeriodo guarda(codigo);
      // The guard's scope ends with this block, so the previous period is current only while its
      // starting year is taken.
      if (LeerPeriodo(anterior)) Libros.AnoAnterior = DescomponerFecha(PeriodoActual().FechaInicial).Ano;
    }
    const int formato = Formato->Valor().toInt();
    // Each format records its statements under its own document numbers. A notice is shown when
    // the document is not recorded.
    if (formato == 1) {
      LabelBalance->setVisible(!DocumentoGrabado(5));
      LabelPyg->setVisible(!DocumentoGrabado(4));
      LabelPatrimonio->setVisible(!DocumentoGrabado(2));
    } else if (formato == 3) {
      LabelBalance->setVisible(!DocumentoGrabado(8));
      LabelPyg->setVisible(!DocumentoGrabado(9));
      // In this format the statement of changes in equity has two parts and counts as recorded
      // only with both: with 28 present and 29 absent, the notice is shown. The last branch does
      // the same with 1 and 3.
      LabelPatrimonio->setVisible(!(DocumentoGrabado(28) && DocumentoGrabado(29)));
      LabelFlujos->setVisible(!DocumentoGrabado(30));
    } else {
      LabelBalance->setVisible(!DocumentoGrabado(7));
      LabelPyg->setVisible(!DocumentoGrabado(6));
      LabelPatrimonio->setVisible(!(DocumentoGrabado(1) && DocumentoGrabado(3)));
    }
    // isHidden reports the label's own state. isVisible would also be false while the form itself
    // is not on screen, and would mark everything during the first read.
    Marcar(Renumerar, LabelCerrado->isHidden());
    Marcar(BalanceSituacion, LabelBalance->isHidden());
    Marcar(PerdidasyGanancias, LabelPyg->isHidden());
    Marcar(CambiosPatrimonio, LabelPatrimonio->isHidden());
    // Limited to format 3 because AjustarFlujosEfectivo has already cleared this mark in the
    // others.
    if (formato == 3) Marcar(FlujosEfectivo, LabelFlujos->isHidden());
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Turns the fields into a consistent request. AnoInicio, FechaCierre and AnoAnterior are not set
// here: they come from the last successful read of the period.
void TF159::TomarCampos() {
  TLibrosOficiales& l = Libros;
  l.Periodo = Periodo->Valor().toString().trimmed();
  l.Formato = Formato->Valor().toInt() >= 1 && Formato->Valor().toInt() <= 3 ? Formato->Valor().toInt() : 1;
  l.Papel = FormatoPapel->Valor().toInt() != 2;
  l.FechaEmision = FechaEmision->Valor().toInt();
  l.RutaLibros = RutaLibros->Text().trimmed();
  l.NumeroDiario = NumeroDiario->Valor().toInt();
  l.NumeroInventario = NumeroInventario->Valor().toInt();
  // A level with no option chosen falls back to the value the screen proposes: 3 for the journal,
  // and 4 for the balance below.
  l.Nivel = Nivel->Valor().toInt() >= 1 ? Nivel->Valor().toInt() : 3;
  l.NivelSumasySaldos = NivelSumasySaldos->Valor().toInt() >= 1 ? NivelSumasySaldos->Valor().toInt() : 4;
  l.Renumerar = Marcado(Renumerar);
  l.DiarioDetallado = Marcado(DiarioDetallado);
  l.DiarioResumido = Marcado(DiarioResumido);
  l.BalanceSumasySaldos = Marcado(BalanceSumasySaldos);
  l.BalancesTrimestrales = Marcado(BalancesTrimestrales);
  l.BalanceSituacion = Marcado(BalanceSituacion);
  l.PerdidasyGanancias = Marcado(PerdidasyGanancias);
  l.CambiosPatrimonio = Marcado(CambiosPatrimonio);
  // The format is tested again, so the statement cannot be requested with another format whatever
  // its mark holds.
  l.FlujosEfectivo = l.Formato == 3 && Marcado(FlujosEfectivo);
  // Covers and summaries belong to the paper books.
  l.PortadaGeneral = l.Papel && Marcado(PortadaGeneral);
  l.PortadaDiario = l.Papel && Marcado(PortadaDiario);
  l.ResumenDiario = l.Papel && Marcado(ResumenDiario);
  l.PortadaInventario = l.Papel && Marcado(PortadaInventario);
  l.ResumenInventario = l.Papel && Marcado(ResumenInventario);
}

void TF159::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // A period typed and not yet left is taken now, as leaving it would: the
  // run, its checks and the folder it empties are those of the year in the
  // field, never of the one read before it; a code not found runs nothing.
  if (Periodo->Dentro()) Periodo->DoExit();
  const QString periodo = Periodo->Valor().toString().trimmed();
  // Both codes are trimmed, so they match exactly after a successful read. If "23" was read and
  // "24" is typed but not found, Libros.Periodo is still "23" and nothing is generated.
  if (!periodo.isEmpty() && periodo != Libros.Periodo) return;
  TomarCampos();
  // PrimeraVez normally fills these folders; they are prepared here only if the PDF folder is
  // still empty.
  if (Libros.RutaPDF.isEmpty()) {
    TEmisionCuentas rutas;
    PrepararRutasCuentas(rutas);
    Libros.RutaTemporal = rutas.RutaTemporal;
    Libros.RutaPDF = rutas.RutaPDF;
  }
  try {
    GenerarLibrosOficiales(Libros);
  } catch (const ErrorPrograma& e) {
    // An exception can leave the progress message open, so it is closed before the error is shown.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}
