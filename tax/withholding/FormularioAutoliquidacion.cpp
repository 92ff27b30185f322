/*
 * Runs one entry screen for the returns 111, 123 and 130, the differences between them coming from
 * a static description chosen by model number. The constructor lays the boxes over the drawing of
 * the form and ties them to record columns. The bar then checks the key before a read, and the
 * read fills the captions and offers to calculate a return not stored yet. Leaving a typed box
 * copies the boxes into a plain structure, has it totalled elsewhere and writes the results back.
 * Functions 5 to 7 first save; the file or paper form is produced from the handler after the save,
 * the draft once the save reports success, both from the key kept in the Temporal members and the
 * stored record.
 */
#include "tax/withholding/FormularioAutoliquidacion.h"

#include <QLabel>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "accounting/ParametrosEmpresa.h"
#include "app/AlturaVentanas.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/Descargas.h"
#include "app/DireccionesAEAT.h"
#include "app/PasoPantalla.h"
#include "app/SalidasInformes.h"
#include "common/CodigosIdentificacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/Entrada.h"
#include "data/Importes.h"
#include "listings/data/Informe.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/FormularioDocumentos.h"
#include "tax/PaginaModelo.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/AsientoPago111.h"
#include "tax/data/ErroresGeneracion.h"
#include "tax/data/ModuloAgencia.h"
#include "tax/data/RutaFicherosAgencia.h"
#include "tax/data/vat/GrabacionLiquidacion303.h"
#include "tax/data/PeriodosDeclaracion.h"
#include "tax/data/withholding/Retenciones111y123.h"

namespace {

constexpr int kAncho = 780;

// The partners the partner field offers.
constexpr TTextoSQL kSociosModelo130 = "COD=1 AND SOCIO='*'"_sql;

// Amounts are compared as whole cents, so a remainder left by floating-point arithmetic does not
// count: 0.004 gives 0, while 0.006 gives 1 and is an amount.
qint64 Centimos(double x) { return std::llround(x * 100.0); }

// The place of a caption in the second list is its function number: the fifth, sixth and seventh
// are the functions 5, 6 and 7 that Barra1Funcion tells apart. Adding or removing an entry shifts
// them, so the fourth place has to stay even without a caption.
QStringList BotonesAutoliquidacion(int Modelo) {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("0*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar modelo"), QStringLiteral("Borrado*Borrar modelo"),
                        QStringLiteral("Nuevo*Nuevo modelo"), QString(),
                        Modelo == 111 ? QStringLiteral("Impresora*Imprimir modelo desde la página AEAT")
                                      : QStringLiteral("Impresora*Generación de Fichero PDF"),
                        QStringLiteral("Fichero*Generar fichero presentación telemática"),
                        QStringLiteral("Borrador*Borrador del documento")});
}

// The form item each box sits on, and the column it is stored in (empty:
// typed, not stored).
struct TCajaModelo {
  int Casilla;
  QString Elemento, Columna;
  // A computed box is disabled by the constructor, and in the 111 and 123 that also keeps it from
  // getting a recalculation handler.
  bool Calculada;
};

// The single table of boxes per model: the constructor creates the fields from it, and
// TipoSalidaconCambio looks up in it the form item of the deduction box. Any model other than 111
// and 123 gets the 130 layout.
QList<TCajaModelo> CajasModelo(int Modelo) {
  QList<TCajaModelo> r;
  if (Modelo == 111) {
    // Nine groups of three consecutive boxes: number of recipients, payments and withholdings.
    // Group 4, for instance, gives boxes 10, 11 and 12, stored in CAS10, CAS11 and CAS12.
    for (int g = 1; g <= 9; ++g) {
      r << TCajaModelo{3 * g - 2, QStringLiteral("EtiPerceptores%1").arg(g), QStringLiteral("CAS%1").arg(3 * g - 2), false}
        << TCajaModelo{3 * g - 1, QStringLiteral("EtiPercepciones%1").arg(g), QStringLiteral("CAS%1").arg(3 * g - 1), false}
        << TCajaModelo{3 * g, QStringLiteral("EtiRetenciones%1").arg(g), QStringLiteral("CAS%1").arg(3 * g), false};
    }
    r << TCajaModelo{28, QStringLiteral("EtiTotalLiquidacion1"), QStringLiteral("CAS28"), true}
      << TCajaModelo{29, QStringLiteral("EtiDeducciones"), QString(), false}
      << TCajaModelo{30, QStringLiteral("EtiTotalLiquidacion2"), QStringLiteral("CAS30"), true};
  } else if (Modelo == 123) {
    // The position in this list is the box number less one, so the order is the order of the boxes
    // on the form.
    const char* const elementos[] = {"EtiPerceptores", "EtiBase", "EtiRetenciones", "EtiIngresosAnteriores",
                                     "EtiRegularizacion", "EtiTotalRetenciones", "EtiADeducir"};
    // Box 6 is the computed total and box 7 has no column: what is typed there counts in the total
    // but is not saved as a box.
    for (int i = 1; i <= 7; ++i)
      r << TCajaModelo{i, QLatin1String(elementos[i - 1]), i == 7 ? QString() : QStringLiteral("CAS%1").arg(i), i == 6};
  } else {
    // Columns of boxes 13 to 19. From box 16 on, the column names no longer match the box numbers:
    // box 16 is kept in DEDVIV, box 17 in CASI16, box 18 in CAS17 and box 19 in CAS18. Code that
    // reads the record directly must go through this list and not build the name from the number.
    const char* const columnas[] = {"CASI13", "CASI14", "CASI15", "DEDVIV", "CASI16", "CAS17", "CAS18"};
    for (int i = 1; i <= 19; ++i) {
      // The boxes left out here are the ones given an exit handler by number in the constructor; a
      // box that changes from typed to computed has to change in both places.
      const bool calculada = i == 3 || i == 4 || i == 7 || i == 9 || i == 11 || i == 12 || i == 14 || i == 17 || i == 19;
      r << TCajaModelo{i, QStringLiteral("EtiCasilla%1").arg(i),
                       i <= 12 ? QStringLiteral("CAS%1").arg(i) : QLatin1String(columnas[i - 13]), calculada};
    }
  }
  return r;
}
}  // namespace

// The entries are function statics, built on the first call and alive until the program ends, so a
// returned reference does not dangle. The values are positional: a field added in the middle of
// the structure shifts the ones after it in the three entries. A model other than 111 and 123
// falls through to the 130.
const TDiferenciasAutoliquidacion& DiferenciasAutoliquidacion(int Modelo) {
  static const TDiferenciasAutoliquidacion m111{111, 199, false, TPeriodosAutoliquidacion::SegunParametro,
                                                QStringLiteral("MODELO110_2"), QStringLiteral("Modelo110"),
                                                QStringLiteral("110_2"), QStringLiteral("MODPAG"),
                                                QStringLiteral("FECEMI"), false, true, true, false, true, true,
                                                QStringLiteral("Modelo 111")};
  static const TDiferenciasAutoliquidacion m123{123, 406, false, TPeriodosAutoliquidacion::CopiadoAlActivar,
                                                QStringLiteral("MODELO123_2"), QStringLiteral("Modelo123"),
                                                QStringLiteral("123_2"), QStringLiteral("MODPAG"),
                                                QStringLiteral("FECEMI"), false, false, true, true, false, false,
                                                QStringLiteral("Modelo 123")};
  static const TDiferenciasAutoliquidacion m130{130, 198, true, TPeriodosAutoliquidacion::Trimestral,
                                                QStringLiteral("MODELO130"), QStringLiteral("Modelo130"),
                                                QStringLiteral("130"), QStringLiteral("PAG"), QStringLiteral("FEC"),
                                                true, false, false, true, false, true, QStringLiteral("Modelo 130")};
  return Modelo == 111 ? m111 : Modelo == 123 ? m123 : m130;
}

// The order of construction matters: the key fields come before the bar is given them, the page is
// loaded before the boxes ask for their rectangles, and the computed boxes are disabled before the
// handlers are handed out.
TFAutoliquidacion::TFAutoliquidacion(int Modelo, QWidget* Propietario)
    : TFormulario(Propietario), Diferencias(DiferenciasAutoliquidacion(Modelo)) {
  const TDiferenciasAutoliquidacion& d = Diferencias;
  setWindowTitle(d.Titulo);
  resize(kAncho, AlturaVentana(15, false));
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ejercicio = CampoEjercicioModelo(this);
  Periodo = new TEntrada(this, this,
                         {.Name = QStringLiteral("Periodo"), .Left = 150, .Top = 40, .Barra = 1,
                          .Field = QStringLiteral("PER"), .Tipo = Entero, .LongitudEdit = 2, .Obligatorio = true,
                          .Titulo = QStringLiteral("Periodo"), .TituloEsp = 60, .EdicionWidth = 40});
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 270, .Top = 40, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Field = QStringLiteral("TIPDEC"), .Tipo = Entero, .Titulo = QStringLiteral("Declaración"),
                       .TituloEsp = 80, .ComboWidth = 130,
                       .Items = {QStringLiteral("Ordinaria"), QStringLiteral("Complementaria")}});
  // The partner is a further part of the key and the field is created only when ClaveSocio is set,
  // which is why the code common to the three models tests the pointer before using it.
  if (d.ClaveSocio) {
    Socio = new TEntradaConsulta(this, this,
                                 {.Name = QStringLiteral("Socio"), .Left = 8, .Top = 68, .Barra = 1,
                                  .Field = QStringLiteral("SOC"), .FicheroSalida = 33,
                                  .CampoEntrada1 = QStringLiteral("COD"), .CampoEntrada2 = QStringLiteral("NUM"),
                                  .EntradaSegundaValor = QStringLiteral("1"), .CampoSalida1 = QStringLiteral("NOMCOM"),
                                  .CamposGrid = QStringLiteral("NUM(60/Número),NOMCOM(300/Nombre)"),
                                  .SQLGrid = TCadenaFiltro{TCondicion(kSociosModelo130)}, .Tipo = ecEntero,
                                  .LongitudEdit = 4, .Titulo = QStringLiteral("Socio"), .TituloEsp = 70,
                                  .WidthEntrada = 50, .WidthSalida = 250});
  }
  // The partner row takes the place at 68, so the payment row moves down to 96 and the form, which
  // starts 32 below it, begins at 128 instead of 100.
  const int fila2 = d.ClaveSocio ? 96 : 68;
  FormaPago = new TEntrada(this, this,
                           {.Name = QStringLiteral("FormaPago"), .Left = 8, .Top = fila2, .Barra = 1,
                            .TipoEntrada = TeOpciones, .Field = d.ColumnaPago, .Tipo = Entero, .Obligatorio = true,
                            .TabladeOpciones = 10, .Titulo = QStringLiteral("Forma de pago"), .TituloEsp = 100,
                            .ComboWidth = 170});
  NRC = new TEntrada(this, this,
                     {.Name = QStringLiteral("NRC"), .Left = 300, .Top = fila2, .Barra = 1, .Field = QStringLiteral("NRC"),
                      .LongitudEdit = 22, .Mayusculas = true, .Titulo = QStringLiteral("N.R.C."), .TituloEsp = 50,
                      .EdicionWidth = 200});
  FechaEmision = new TEntrada(this, this,
                              {.Name = QStringLiteral("FechaEmision"), .Left = 570, .Top = fila2, .Barra = 1,
                               .Field = d.ColumnaFecha, .Tipo = Fecha, .LongitudEdit = 10,
                               .Titulo = QStringLiteral("Fecha"), .TituloEsp = 50, .EdicionWidth = 90});
  // Dates shown for information only: they are disabled and not saved, and are worked out from the
  // year and period each time a return is read.
  auto consulta = [this](const QString& Nombre, int Left, int Top, const QString& Titulo) {
    return new TEntrada(this, this,
                        {.Name = Nombre, .Left = Left, .Top = Top, .Barra = 1, .Tipo = Fecha, .LongitudEdit = 10,
                         .Titulo = Titulo, .TituloEsp = 50, .EdicionWidth = 90, .NoGrabar = true,
                         .Enabled = false});
  };
  FechaInicial = consulta(QStringLiteral("FechaInicial"), 488, 40, QStringLiteral("Desde"));
  FechaFinal = consulta(QStringLiteral("FechaFinal"), 630, 40, QStringLiteral("Hasta"));
  // Invisible fields that carry columns of the record with no box of their own, so the bar reads
  // and saves them with the rest while the code uses them as working values.
  auto oculto = [this](const QString& Nombre, const QString& Columna, TEntradaTipo Clase, int Longitud) {
    return new TEntrada(this, this,
                        {.Name = Nombre, .Left = 700, .Top = 8, .Barra = 1, .Field = Columna, .Tipo = Clase,
                         .LongitudEdit = Longitud, .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = 40,
                         .Enabled = false, .Visible = false});
  };
  // The amount to pay in or result of the return. The caption of the amount, the account caption
  // and the negative mark of the 111 and 123 on reading are derived from it, so it has to be set
  // before they are refreshed.
  CasillaI = oculto(QStringLiteral("CasillaI"), QStringLiteral("IMPING"), Importe, 15);
  // File 198 has no columns linking the return to an accounting entry, and the other two have none
  // for negative results or the deduction mark. Whichever group is not created must be tested for
  // before use, as Leer130 and BotonGrafico1Click do.
  if (d.Fichero != 198) {
    EjercicioContable = oculto(QStringLiteral("EjercicioContable"), QStringLiteral("EJECON"), TEntradaTipo::Texto, 5);
    Serie = oculto(QStringLiteral("Serie"), QStringLiteral("SER"), TEntradaTipo::Texto, 5);
    Documento = oculto(QStringLiteral("Documento"), QStringLiteral("DOC"), Entero, 5);
  } else {
    ResNegativos = oculto(QStringLiteral("ResNegativos"), QStringLiteral("RESNEG"), Importe, 15);
    Adeducir = oculto(QStringLiteral("Adeducir"), QStringLiteral("ADED"), TEntradaTipo::Texto, 1);
  }

  // The boxes over the form's first page.
  const int arriba = fila2 + 32;
  Contenedor = new QScrollArea(this);
  Contenedor->setObjectName(QStringLiteral("Contenedor"));
  Contenedor->setGeometry(4, arriba, kAncho - 8, height() - arriba - 4);
  Imagen = new TPaginaModelo;
  Imagen->setObjectName(QStringLiteral("Imagen"));
  Contenedor->setWidget(Imagen);
  // Without the form's drawing the screen still opens; the page is just not loaded and the fields
  // are created all the same.
  NoGraficos = !ComprobarDescargaModelo(d.CodigoDescarga);
  if (!NoGraficos) Imagen->Cargar(DefinicionModelo(d.Carpeta), d.Informe, QStringLiteral("Pagina1"));
  // Creates a field on top of an item of the form, taking its place and width from the drawing,
  // with 40 as the least width. A field with no column is marked as not saved.
  auto campo = [this](const QString& Nombre, const QString& Columna, const QString& Elemento, TEntradaTipo Clase) {
    const QRect c = Imagen->Caja(Elemento);
    auto* e = new TEntrada(this, Imagen,
                           {.Name = Nombre, .Left = c.left(), .Top = c.top(), .Barra = 1, .Field = Columna, .Tipo = Clase,
                            .Titulo = QString(), .TituloEsp = 0, .EdicionWidth = qMax(c.width(), 40),
                            .NoGrabar = Columna.isEmpty()});
    // A field whose item has no rectangle is hidden but still exists, so Valor and Poner reach it
    // and its column is still read and saved.
    if (c.isEmpty()) e->setVisible(false);
    return e;
  };
  for (const TCajaModelo& k : CajasModelo(d.Modelo)) {
    // Counts of recipients are whole numbers and the other boxes are amounts. In the 111 the
    // counts are 1, 4, 7 and so on to 25; the limit of 28 is needed because 28 also leaves 1 when
    // divided by 3 and is a total in money.
    const bool perceptores = (d.Modelo == 111 && k.Casilla % 3 == 1 && k.Casilla < 28) ||
                             (d.Modelo == 123 && k.Casilla == 1);
    Casilla[k.Casilla] = campo(QStringLiteral("Casilla%1").arg(k.Casilla), k.Columna, k.Elemento,
                               perceptores ? Entero : Importe);
    if (k.Calculada) Casilla[k.Casilla]->setEnabled(false);
  }
  // The number of the earlier return; it is shown only while the declaration type is
  // complementary.
  Justificante = campo(QStringLiteral("Justificante"), QStringLiteral("JUS"), QStringLiteral("EtiJustificante"),
                       TEntradaTipo::Texto);
  Justificante->setLongitudEdit(13);
  Nif = RotuloModelo(Imagen, QStringLiteral("Nif"), Imagen->Caja(QStringLiteral("EtiNif")));
  Nombre = RotuloModelo(Imagen, QStringLiteral("Nombre"), Imagen->Caja(QStringLiteral("EtiNombre")));
  EtiEjercicio = RotuloModelo(Imagen, QStringLiteral("EtiEjercicio"), Imagen->Caja(QStringLiteral("EtiEjercicio")));
  EtiPeriodo = RotuloModelo(Imagen, QStringLiteral("EtiPeriodo"), Imagen->Caja(QStringLiteral("EtiPeriodo")));
  CCC = RotuloModelo(Imagen, QStringLiteral("CCC"), Imagen->Caja(QStringLiteral("EtiCCC")));
  EtiComplementaria =
      RotuloModelo(Imagen, QStringLiteral("EtiComplementaria"), Imagen->Caja(QStringLiteral("EtiComplementaria")));
  LabelNegativa = RotuloModelo(Imagen, QStringLiteral("LabelNegativa"), Imagen->Caja(QStringLiteral("EtiNegativa")));
  LabelIngreso = RotuloModelo(Imagen, QStringLiteral("LabelIngreso"),
                        Imagen->Caja(d.Modelo == 111 ? QStringLiteral("EtiTotalLiquidacion3")
                                                     : QStringLiteral("EtiAIngresar")));

  // The list gives the fields that form the record's key, with the payment method passed as the
  // field after them, so all of them have to be created by this point.
  AplicarBarraModelo(Barra1, d.Fichero, BotonesAutoliquidacion(d.Modelo), {Ejercicio, Periodo, Tipo, Socio}, FormaPago);

  // The assignments below come after this call, so for an event set in both places the handler
  // given here is the one that stays.
  ConectarModeloPeriodico(this);
  Barra1->OnAntesdeLeer = [this](QObject*, bool& NoLeer) { Barra1AntesdeLeer(NoLeer); };
  // The lock checks are connected only for the models that ask for them; without the flag neither
  // the locks nor the posting parameters are looked at before saving.
  if (d.BloqueoGrabar) Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  if (d.BloqueoBorrar) Barra1->OnAntesdeBorrar = [this](QObject*, bool& NoBorrar) { Barra1AntesdeBorrar(NoBorrar); };
  Barra1->OnNuevo = [this](QObject*) { PrepararPantalla(); };
  Barra1->OnDespuesdeGrabar = [this](QObject*) { Barra1DespuesdeGrabar(); };
  if (d.GrupoAsiento) Barra1->OnAntesdeEliminar = [this](QObject*) { Barra1AntesdeEliminar(); };
  Barra1->OnDespuesdeBorrar = [this](QObject*) { PrepararPantalla(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  if (d.ComprobarNRC) NRC->OnSalidaconCambio = [this](QObject*) { NRCSalidaconCambio(); };
  if (Socio) Socio->OnSalidaconCambio = [this](QObject*) { SocioExit(); };
  // Each typed box of the 130 passes its own number, because the box that was left decides which
  // recalculation applies. The computed boxes 3, 4, 7, 9, 11, 12, 14, 17 and 19 are left out.
  if (d.Modelo == 130) {
    for (int c : {1, 2, 5, 6, 8, 10, 13, 15, 16, 18})
      Casilla[c]->OnSalidaconCambio = [this, c](QObject*) { SalidaCasilla130(c); };
  } else {
    // The limit of 30 serves both models: the 123 has nothing above box 7 and the null test skips
    // the rest. The enabled test leaves out the totals, which CalculoTotal writes itself.
    for (int c = 1; c <= 30; ++c)
      if (Casilla[c] && Casilla[c]->isEnabled()) Casilla[c]->OnSalidaconCambio = [this](QObject*) { CalculoTotal(); };
  }

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Nombre = QStringLiteral("Errores");

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  Contenedor->verticalScrollBar()->setValue(0);
}

TFAutoliquidacion::~TFAutoliquidacion() = default;

// Tells whether the periods are months. With SegunParametro the company setting is read at each
// call, so a change takes effect with the screen open; with CopiadoAlActivar the value copied in
// PrimeraVez holds; the quarterly model falls out of the switch to false.
bool TFAutoliquidacion::Mensual() const {
  switch (Diferencias.Periodos) {
    case TPeriodosAutoliquidacion::SegunParametro:
      return DeclaranteMensualRetenciones(ParametrosActual().ModelosMensuales);
    case TPeriodosAutoliquidacion::CopiadoAlActivar:
      return ModeloMensual;
    case TPeriodosAutoliquidacion::Trimestral:
      break;
  }
  return false;
}

int TFAutoliquidacion::UltimoPeriodo() const { return UltimoPeriodoDeclaracion(Mensual()); }

// Works from what the year and period fields hold at the moment of the call, as UltimoDia does, so
// the period must have been checked before the day is used to search or calculate.
int TFAutoliquidacion::PrimerDia() const {
  return PrimerDiaPeriodoDeclaracion(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), Mensual());
}

int TFAutoliquidacion::UltimoDia() const {
  return UltimoDiaPeriodoDeclaracion(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), Mensual());
}

// A number outside 1 to 30 or a box the model lacks reads as 0, so callers can run a fixed loop
// without knowing which boxes exist.
double TFAutoliquidacion::Valor(int Caja) const {
  return Caja >= 1 && Caja <= 30 && Casilla[Caja] ? Casilla[Caja]->Valor().toDouble() : 0.0;
}

// The counterpart of Valor: writing to a box the model does not have is ignored without notice.
void TFAutoliquidacion::Poner(int Caja, double Importe) {
  if (Caja >= 1 && Caja <= 30 && Casilla[Caja]) Casilla[Caja]->setValor(Importe);
}

void TFAutoliquidacion::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // The monthly setting is copied before anything asks Mensual, since button 5 depends on it in
  // the 111 and 123.
  ModeloMensual = DeclaranteMensualRetenciones(ParametrosActual().ModelosMensuales);
  PrepararPantalla();
  if (Diferencias.DeclaranteSocio) {
    Nif->clear();
    Nombre->clear();
  }
  Justificante->setVisible(false);
  Ejercicio->setValor(ParametrosActual().AnoDefecto);
  EtiEjercicio->setText(ParametrosActual().AnoDefecto ? QString::number(ParametrosActual().AnoDefecto) : QString());
  // Has to follow the default year set above: the rule of the 111 reads the year from the field.
  ReglasBoton5();
  Periodo->setFocus();
}

// Decides whether function 5, the paper form, is offered. The 111 refuses it to companies, to
// monthly filers and for 2011 and 2012; the 123 to companies and monthly filers whatever the year;
// the 130 keeps it on. A quarterly individual with a 111 thus has it off for 2012 and on for 2013.
void TFAutoliquidacion::ReglasBoton5() {
  const TParametrosActual& p = ParametrosActual();
  bool activo = true;
  if (Diferencias.Modelo == 111) {
    const int ano = Ejercicio->Valor().toInt();
    activo = !p.EsSociedad && ano != 2011 && ano != 2012 && !Mensual();
  } else if (Diferencias.Modelo == 123) {
    activo = !p.EsSociedad && !Mensual();
  }
  if (activo)
    Barra1->ActivarIcono(5);
  else
    Barra1->DesactivarIcono(5);
}

// Returns the captions to the state with no return on screen; it runs on opening, on a new return,
// after a delete and at the end of a save. The declarant is the company, except where it is a
// partner, whose name stays blank until a return is read. The key and the boxes are not touched
// here.
void TFAutoliquidacion::PrepararPantalla() {
  for (QLabel* l : {EtiPeriodo, CCC, LabelIngreso, EtiComplementaria, LabelNegativa}) l->clear();
  if (Diferencias.DeclaranteSocio) {
    Nif->clear();
    Nombre->clear();
  } else {
    Nif->setText(ParametrosActual().CIF);
    Nombre->setText(ParametrosActual().Nombre);
  }
  Contenedor->verticalScrollBar()->setValue(0);
}

void TFAutoliquidacion::EjercicioSalidaconCambio() {
  const int ano = Ejercicio->Valor().toInt();
  EtiEjercicio->setText(ano ? QString::number(ano) : QString());
  // Only the rule of the 111 depends on the year, so the others have nothing to reconsider.
  if (Diferencias.Modelo == 111) ReglasBoton5();
}

// A new period starts again as an ordinary declaration. The period is not refused here, only when
// the read is attempted, so an out-of-range number can still pass through this method.
void TFAutoliquidacion::PeriodoSalidaconCambio() {
  const int per = Periodo->Valor().toInt();
  EtiPeriodo->setText(Diferencias.Modelo == 130 ? (per > 0 ? QString::number(per) : QString())
                                                : TextoPeriodoDeclaracion(per, Mensual()));
  Tipo->setValor(1);
  // Called directly so that the deduction box, the mark and the earlier receipt number follow the
  // type just set.
  TipoSalidaconCambio();
  // With a partner in the key the key is not complete yet, so the focus goes to the partner
  // instead of telling the bar that the key has been left. The dates are shown at once only for a
  // valid quarter, 1 to 4.
  if (Diferencias.ClaveSocio) {
    if (per >= 1 && per <= 4) {
      FechaInicial->setValor(PrimerDia());
      FechaFinal->setValor(UltimoDia());
    }
    Socio->setFocus();
    return;
  }
  Barra1->SalidaCampoClave(3, Tipo);
}

// Type 2 is the complementary return. It alone shows the box for the amount of the earlier return,
// which is 29 in the 111, 7 in the 123 and 18 in the 130, together with the receipt number and the
// X on the form.
void TFAutoliquidacion::TipoSalidaconCambio() {
  const bool complementaria = Tipo->Valor().toInt() == 2;
  const int deducir = Diferencias.Modelo == 111 ? 29 : Diferencias.Modelo == 123 ? 7 : 18;
  if (Casilla[deducir]) {
    QString elemento;
    for (const TCajaModelo& k : CajasModelo(Diferencias.Modelo))
      if (k.Casilla == deducir) elemento = k.Elemento;
    // The rectangle is tested again because making the field visible would otherwise undo the
    // constructor's hiding of a box that the page has no place for.
    Casilla[deducir]->setVisible(complementaria && !Imagen->Caja(elemento).isEmpty());
  }
  EtiComplementaria->setText(complementaria ? QStringLiteral("X") : QString());
  Justificante->setVisible(complementaria);
}

// The account is shown only for payment methods 2 and 3 and an amount that is not zero in cents;
// 0.004 leaves it blank. The account is the partner's where the partner is the declarant, and the
// company's otherwise. It depends on the payment method and on CasillaI, so it must be called
// again after either changes.
void TFAutoliquidacion::RotuloCuenta() {
  const int forma = FormaPago->Valor().toInt();
  const QString cuenta = Diferencias.DeclaranteSocio ? NumeroCCC : ParametrosActual().CCC;
  const bool conCuenta = (forma == 2 || forma == 3) && Centimos(CasillaI->Valor().toDouble()) != 0;
  CCC->setText(conCuenta && !cuenta.trimmed().isEmpty() ? IBANaCCC(cuenta.trimmed(), true) : QString());
}

void TFAutoliquidacion::FormaPagoSalidaconCambio() { RotuloCuenta(); }

void TFAutoliquidacion::NRCSalidaconCambio() {
  const int forma = FormaPago->Valor().toInt();
  // An empty code passes in silence, and so does one typed with a payment method other than 1 or
  // 3. With those two the code is cleared after the notice.
  if (NRC->Text().trimmed().isEmpty() || (forma != 1 && forma != 3)) return;
  MensajeAviso(QStringLiteral("Sólo es necesario el código N.R.C. para envíos de fichero con"),
               QStringLiteral("modalidad de pago 'Adeudo en cuenta'"));
  NRC->setText(QString());
}

// Loads the partner's adjustments that the 130 calculation uses. The global function of the same
// name does the reading, hence the leading colons; without them this method would call itself.
void TFAutoliquidacion::SocioExit() {
  try {
    Ajustes = ::SocioExit(Socio->Valor().toInt());
  } catch (const ErrorPrograma& e) {
    // After a failed read the adjustments go back to their defaults, so those of the partner
    // loaded before are not applied to this one.
    Ajustes = TSocio130();
    MensajeAviso(e.Mensaje());
  }
}

// Refuses the read when the period is outside 1 to UltimoPeriodo or, except for file 198, when no
// accounting period covers its last day. NoLeer is only ever set to true here, never back to
// false.
void TFAutoliquidacion::Barra1AntesdeLeer(bool& NoLeer) {
  const int per = Periodo->Valor().toInt();
  if (per < 1 || per > UltimoPeriodo()) {
    MensajeAviso(QStringLiteral("Periodo incorrecto"));
    NoLeer = true;
    // The bar is put back to the key field before the wrong one: the period where a partner
    // follows it in the key, the year otherwise.
    Barra1->SalidaCampoClave(Diferencias.ClaveSocio ? 2 : 1, Diferencias.ClaveSocio ? Periodo : Ejercicio);
    Periodo->setFocus();
    return;
  }
  if (Diferencias.Fichero == 198) return;
  // Emptied first so that a failed or fruitless search cannot leave the code of the period looked
  // up before.
  EjeCon.clear();
  try {
    const int dia = UltimoDia();
    // The accounting period is the one whose INI is not after the last day and whose FIN is not
    // before it. For a declaration ending on 31 March, an accounting period from January to
    // December matches. If several match, the first row is taken.
    const QList<TFilaDatos> periodos =
        LeerFilasFichero(20, QStringLiteral("INI,COD"), 0,
                         TCadenaFiltro{MenorIgual(QStringLiteral("INI"), dia), MayorIgual(QStringLiteral("FIN"), dia)});
    if (!periodos.isEmpty()) EjeCon = periodos.first().value(QStringLiteral("COD")).toString().trimmed();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  // A failed read ends here too, since it leaves the code empty: the user sees the error and then
  // this refusal.
  if (EjeCon.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha creado ningún ejercicio contable en donde esté incluido el periodo"));
    NoLeer = true;
    Barra1->SalidaCampoClave(1, Ejercicio);
    Periodo->setFocus();
  }
}

void TFAutoliquidacion::Barra1DespuesdeLeer() {
  FechaInicial->setValor(PrimerDia());
  FechaFinal->setValor(UltimoDia());
  const int per = Periodo->Valor().toInt();
  EtiPeriodo->setText(Diferencias.Modelo == 130 ? QString::number(per) : TextoPeriodoDeclaracion(per, Mensual()));
  // Only a blank code is filled in, so a stored return keeps the accounting period it was saved
  // with.
  if (EjercicioContable && EjercicioContable->Valor().toString().trimmed().isEmpty()) EjercicioContable->setValor(EjeCon);
  if (Diferencias.DeclaranteSocio) {
    // Cleared before the search, so that a partner not found or an error shows no declarant rather
    // than the previous one.
    NumeroCCC.clear();
    Nif->clear();
    Nombre->clear();
    try {
      const QList<TFilaDatos> socio = LeerFilasFichero(
          33, QString(), 0, TCadenaFiltro{TCondicion("COD=1"_sql), Igual(QStringLiteral("NUM"), Socio->Valor().toInt())});
      if (!socio.isEmpty()) {
        Nif->setText(socio.first().value(QStringLiteral("NIF")).toString().trimmed());
        Nombre->setText(socio.first().value(QStringLiteral("NOMCOM")).toString().trimmed());
        NumeroCCC = socio.first().value(QStringLiteral("CCC")).toString().trimmed();
      }
    } catch (const ErrorPrograma& e) {
      MensajeAviso(e.Mensaje());
    }
  }
  // Only for a return not stored yet. Declining the calculation leaves the boxes and the date as
  // they are, but the company's usual payment method is proposed in either case.
  if (Barra1->Insertar) {
    const bool calcular =
        Diferencias.Modelo == 130
            ? Confirmar(QStringLiteral("El modelo 130 no está calculado"), QStringLiteral("¿Desea realizar el cálculo?"), true)
            : Confirmar(QStringLiteral("El modelo del periodo indicado no está calculado"),
                        QStringLiteral("¿Desea realizar el cálculo?"), true);
    if (calcular) {
      Calcular();
      FechaEmision->setValor(FechaHoy());
    }
    FormaPago->setValor(DatosEmpresaActual().ModalidadPagoAEAT);
  }
  LabelIngreso->setText(ImporteATexto(true, CasillaI->Valor().toDouble()));
  // Calcular has already refreshed this caption, but before the payment method was proposed, so it
  // is worked out again here with the final value.
  RotuloCuenta();
  if (Diferencias.Modelo == 130) {
    Resultado();
  } else {
    // The mark of a return without payment is not read from the record but derived again: an
    // amount of zero cents gives the X.
    LabelNegativa->setText(Centimos(CasillaI->Valor().toDouble()) == 0 ? QStringLiteral("X") : QString());
    TipoSalidaconCambio();
  }
}

// Fills from the accounts only the boxes that can be worked out: 7 to 9 in the 111 and 1 to 3 in
// the 123, leaving the others as they are for typing. The 130 replaces all nineteen. An error is
// shown and the totals are still recalculated below, so they agree with whatever the boxes hold.
void TFAutoliquidacion::Calcular() {
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  try {
    if (Diferencias.Modelo == 111) {
      const TCasillas111 c = CalcularRetenciones111(ano, per, Mensual());
      for (int n = 7; n <= 9; ++n) Poner(n, c.Casilla[n]);
    } else if (Diferencias.Modelo == 123) {
      const TCasillas123 c = CalcularRetenciones123(ano, per, Mensual(), ParametrosActual().CuentaDividendosSocios);
      for (int n = 1; n <= 3; ++n) Poner(n, c.Casilla[n]);
    } else {
      // The adjustments are read again here because the calculation below depends on them and the
      // partner's exit handler need not have run for this return.
      SocioExit();
      const TParametrosActual& p = ParametrosActual();
      // What the partner's earlier returns contribute to this period's calculation.
      const TAnteriores130 anteriores =
          SumarAnteriores130(LeerAnteriores130(ano, per, Socio->Valor().toInt()), per);
      Escribir130(PagoFraccionado130(ano, per, LeerLineas130(ano, per), LeerActividades130(), Ajustes, anteriores,
                                     TParametros130{p.CuentaRetenProfesionalesEmi, p.RegimenFiscal}));
      Resultado();
      // The calculation has already produced the totals together with the boxes, so the general
      // recalculation at the end is skipped.
      return;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  CalculoTotal();
}

// Recomputes the totals from what is on the screen. The boxes are copied to a structure, the
// global functions of similar name do the arithmetic, and in the 111 and 123 only the computed
// boxes are written back, so typed ones are not overwritten.
void TFAutoliquidacion::CalculoTotal() {
  if (Diferencias.Modelo == 111) {
    TCasillas111 c;
    // All thirty boxes go in, including 29, which has no column but takes part in the result while
    // it is on screen.
    for (int n = 1; n <= 30; ++n) c.Casilla[n] = Valor(n);
    ::CalculoTotal(c);
    Poner(28, c.Casilla[28]);
    Poner(30, c.Casilla[30]);
    CasillaI->setValor(c.Ingreso);
    LabelNegativa->setText(c.Negativa ? QStringLiteral("X") : QString());
  } else if (Diferencias.Modelo == 123) {
    TCasillas123 c;
    for (int n = 1; n <= 7; ++n) c.Casilla[n] = Valor(n);
    ::CalcularTotal(c);
    Poner(6, c.Casilla[6]);
    CasillaI->setValor(c.Ingreso);
    LabelNegativa->setText(c.Negativa ? QStringLiteral("X") : QString());
  } else {
    // The 130 needs more than its boxes: the year, the period, the partner's adjustments and the
    // deductions of earlier returns come from Contexto130, and the whole set of boxes is written
    // back.
    TCasillas130 c = Leer130();
    ::CalculoTotal(c, Contexto130());
    Escribir130(c);
    Resultado();
    return;
  }
  // The captions come after CasillaI has been set, as both read it.
  LabelIngreso->setText(ImporteATexto(true, CasillaI->Valor().toDouble()));
  RotuloCuenta();
}

// Takes the nineteen boxes and the hidden negative results into one structure. Escribir130 is its
// counterpart; a value added to one of them must be added to the other or it is lost in each
// recalculation.
TCasillas130 TFAutoliquidacion::Leer130() const {
  TCasillas130 c;
  for (int n = 1; n <= 19; ++n) c.Casilla[n] = Valor(n);
  c.ResultadosNegativos = ResNegativos ? ResNegativos->Valor().toDouble() : 0;
  return c;
}

// Writes the boxes along with the hidden values that are saved with them. The deduction flag is
// kept as an asterisk or a blank, not as a number.
void TFAutoliquidacion::Escribir130(const TCasillas130& c) {
  for (int n = 1; n <= 19; ++n) Poner(n, c.Casilla[n]);
  if (ResNegativos) ResNegativos->setValor(c.ResultadosNegativos);
  CasillaI->setValor(c.Ingreso);
  if (Adeducir) Adeducir->setValor(c.ADeducir ? QStringLiteral("*") : QString());
  LabelNegativa->setText(c.Negativa ? QStringLiteral("X") : QString());
}

// Reads the earlier returns from the data at each call, so every recalculation of the 130 sees
// them as they are stored now. If the read fails the user is told and the earlier housing
// deductions count as 0 for that calculation.
TContexto130 TFAutoliquidacion::Contexto130() const {
  const int ano = Ejercicio->Valor().toInt();
  const int per = Periodo->Valor().toInt();
  double anteriores = 0;
  try {
    anteriores = SumarAnteriores130(LeerAnteriores130(ano, per, Socio->Valor().toInt()), per).DeduccionesVivienda;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
  return TContexto130{ano, per, Ajustes.TieneVivienda, anteriores};
}

void TFAutoliquidacion::Resultado() {
  LabelIngreso->setText(ImporteATexto(true, CasillaI->Valor().toDouble()));
  RotuloCuenta();
}

// Recalculates after a typed box of the 130 is left. Boxes 8, 10, 13 and 18 have a rule of their
// own, 15 and 16 share one, and the rest go through the general total: leaving box 6 runs
// CalculoTotal, leaving box 16 runs the rule of box 15. The rule works on the copy, and all the
// boxes are then written back.
void TFAutoliquidacion::SalidaCasilla130(int Caja) {
  TCasillas130 c = Leer130();
  const TContexto130 x = Contexto130();
  switch (Caja) {
    case 8: Casilla8SalidaconCambio(c, x); break;
    case 10: Casilla10SalidaconCambio(c, x); break;
    case 13: Casilla13SalidaconCambio(c, x); break;
    case 15:
    case 16: Casilla15SalidaconCambio(c, x); break;
    case 18: Casilla18SalidaconCambio(c, x); break;
    default: ::CalculoTotal(c, x); break;
  }
  Escribir130(c);
  Resultado();
}

bool TFAutoliquidacion::ComprobarBloqueos() {
  // Read again at the moment of the save or the delete: another
  // workstation may have closed the period or locked the month.
  QStringList m;
  try {
    m = ComprobarBloqueos303(EjercicioContable ? EjercicioContable->Valor().toString() : EjeCon, UltimoDia());
  } catch (const ErrorPrograma& e) {
    // An error while checking becomes a refusal: its text fills the list, so the operation does
    // not go ahead when the locks could not be read.
    m = QStringList{e.Mensaje()};
  }
  if (m.isEmpty()) return true;
  // The second line is optional; value gives an empty text when the list has only one.
  MensajeAviso(m.value(0), m.value(1));
  return false;
}

// Stops the save when the period is locked or when the parameters of the payment entry are
// incomplete.
void TFAutoliquidacion::Barra1AntesdeGrabar(bool& NoGrabar) {
  if (!ComprobarBloqueos()) {
    NoGrabar = true;
    return;
  }
  if (!Diferencias.GrupoAsiento) return;
  const TParametrosActual& p = ParametrosActual();
  // The parameters are kept in members as they were checked, and Barra1OtrosProcesos posts the
  // entry with these same values inside the transaction.
  Serie110 = p.SerieAutomatica.trimmed();
  CuentaDebe = p.CuentaRetenProfesionalesRec.trimmed();
  CuentaHaber = p.CuentaPago111.trimmed();
  const QStringList m = ComprobarParametrosPago111({Serie110, CuentaDebe, CuentaHaber});
  if (m.isEmpty()) return;
  MensajeAviso(m.value(0), m.value(1));
  NoGrabar = true;
}

// Inside the delete's transaction: the payment entry goes with the return.
void TFAutoliquidacion::Barra1AntesdeEliminar() {
  // A blank declaration type counts as 1, the ordinary return, as it does in the keys kept for the
  // save and the outputs, so the entry is looked for under the key it was posted with.
  BorrarAsientoPago111(Ejercicio->Valor().toInt(), Periodo->Valor().toInt(), qMax(1, Tipo->Valor().toInt()),
                       EjercicioContable ? EjercicioContable->Valor().toString() : EjeCon);
}

// Inside the save's transaction, after the return is written: the key of
// the return whose outputs follow the commit, and the payment entry of the
// Modelo 111. A refusal of the posting (ErrorRechazo) rolls the whole save
// back and the bar shows why.
void TFAutoliquidacion::Barra1OtrosProcesos() {
  EjercicioTemporal = Ejercicio->Valor().toInt();
  PeriodoTemporal = Periodo->Valor().toInt();
  TipoTemporal = qMax(1, Tipo->Valor().toInt());
  SocioTemporal = Socio ? Socio->Valor().toInt() : 0;
  // Models without a payment entry need only the key kept above.
  if (!Diferencias.GrupoAsiento) return;
  TDatosPago111 d;
  d.Ejercicio = EjercicioTemporal;
  d.Periodo = PeriodoTemporal;
  d.TipoDeclaracion = TipoTemporal;
  d.Mensual = Mensual();
  d.EjercicioContable = EjercicioContable ? EjercicioContable->Valor().toString().trimmed() : EjeCon;
  d.Parametros = {Serie110, CuentaDebe, CuentaHaber};
  const TEnlacePago111 enlace = ContabilizarPago111(d);
  // The link is replaced only when the posting returns a series; otherwise the fields keep what
  // they had.
  if (!enlace.Serie.isEmpty()) {
    Serie->setValor(enlace.Serie);
    Documento->setValor(enlace.Documento);
  }
}

// Committed: the outputs run now, from the return as stored, and the day
// of the output goes in once the writer has succeeded.
void TFAutoliquidacion::Barra1DespuesdeGrabar() {
  // Both flags are off in a plain save, which then goes straight to clearing the captions.
  // Barra1Funcion raises one of them around its own save.
  if (ProcesoListado || ProcesoInternet) {
    const bool internet = ProcesoInternet;
    bool hecho = false;
    try {
      hecho = Diferencias.Modelo == 111   ? GenerarFichero111()
              : Diferencias.Modelo == 123 ? GenerarFichero123()
                                          : GenerarFichero130();
    } catch (const std::exception& e) {
      // The writer may have failed with its progress window still open, so it is closed before the
      // message is shown. The return itself is already saved, and only the output is lost.
      CerrarMensajeProceso();
      MensajeAviso(MensajeExcepcion(e));
    }
    // A writer that returns false, whether cancelled, refused or finished with errors, leaves the
    // return without the note of its output.
    if (hecho) {
      // The date of issue of the stored return; today when it has none.
      TFilaDatos f;
      int fecha = 0;
      if (LeerDeclaracionRetenciones(ClaveTemporal(), f))
        fecha = f.value(Diferencias.Modelo == 130 ? QStringLiteral("FEC") : QStringLiteral("FECEMI")).toInt();
      AnotarSalidaRetenciones(ClaveTemporal(), internet, fecha > 0 ? fecha : FechaHoy());
    }
  }
  PrepararPantalla();
}

// The key comes from the members filled at the save and not from the fields, so what is read and
// noted is the return that was saved.
TClaveRetenciones TFAutoliquidacion::ClaveTemporal() const {
  return TClaveRetenciones{Diferencias.Modelo, EjercicioTemporal, PeriodoTemporal, TipoTemporal, SocioTemporal};
}

bool TFAutoliquidacion::GenerarFichero111() { return GenerarFicheroRetenciones(); }
bool TFAutoliquidacion::GenerarFichero123() { return GenerarFicheroRetenciones(); }
bool TFAutoliquidacion::GenerarFichero130() { return GenerarFicheroRetenciones(); }

// Produces the agency's file or the paper form of the stored return, by one path for the three
// models. The result says whether the output may be noted as done, which is not the same as
// whether a file was written.
bool TFAutoliquidacion::GenerarFicheroRetenciones() {
  const int modelo = Diferencias.Modelo;
  const QString textoModelo = QString::number(modelo);
  const TClaveRetenciones k = ClaveTemporal();
  const bool internet = ProcesoInternet;
  // The paper form through the agency's pre-declaration page: the 111
  // from 2013, and the 123 from 2015, whose writer makes only the agency
  // file; the other paper forms go through the agency's printing module.
  const bool paginaPapel = !internet && ((modelo == 111 && k.Ejercicio >= 2013) || (modelo == 123 && k.Ejercicio >= 2015));
  // Function 6 makes a file whatever the model. Function 5 makes one only for the page route: a
  // 123 of 2015 does, a 123 of 2014 does not, and a 130 never does. The folder is checked only
  // when a file is going to be written.
  const bool conFichero = internet || paginaPapel;
  if (conFichero && !ComprobarRutaFicherosAgencia(QStringLiteral("Confirme si desea modificarla"))) return false;
  const TParametrosActual& p = ParametrosActual();
  TDatosSalidaRetenciones d;
  d.Clave = k;
  d.Mensual = modelo != 130 && Mensual();
  d.Internet = internet;
  // True only for the paper route; the telematic one is told by Internet, so the two are never set
  // together.
  d.ConFichero = paginaPapel;
  d.Carpeta = p.RutaFicherosAEAT.trimmed();
  if (TAplicacion* a = ObtenerAplicacion()) d.Empresa = a->BDatos;
  // Leaves before the progress window is opened, so there is nothing to close on this way out.
  if (!LeerDeclaracionRetenciones(k, d.Declaracion)) return false;
  if (modelo == 130) LeerSocioRetenciones(k.Socio, d.Socio);

  // An exception from here to the closing call is handled in Barra1DespuesdeGrabar, which closes
  // the window.
  AbrirMensajeProceso(QStringLiteral("Generando modelo ") + textoModelo, false);
  // The records have different types, so one of each is declared and only the model's own is
  // filled. The folder, file name, letters and tax number are copied out to let the rest of the
  // method work without asking for the model.
  RegistroModelo110 r111;
  RegistroModelo123 r123;
  RegistroModelo130 r130;
  QString carpeta, nombre, letras, nif;
  if (modelo == 111) {
    r111 = RegistroFichero111(d, p);
    carpeta = r111.RutaInternet, nombre = r111.NombreFichero, letras = r111.Letras, nif = r111.NIF;
  } else if (modelo == 123) {
    r123 = RegistroFichero123(d, p, DatosEmpresaActual());
    carpeta = r123.RutaInternet, nombre = r123.NombreFichero, letras = r123.Letras, nif = r123.NIF;
  } else {
    r130 = RegistroFichero130(d, p);
    carpeta = r130.RutaInternet, nombre = r130.NombreFichero, letras = r130.Letras, nif = r130.NIF;
  }
  CerrarMensajeProceso();

  if (!conFichero) {
    // The printing module makes the form; with no module configured its
    // writer records why, and the list shows it.
    QStringList errores;
    bool listado = false;
    // The error table counts from 1, and no more than 100 are taken even if the writer reports a
    // higher number: with 120 reported, entries 1 to 100 are listed.
    auto recoger = [&errores](int n, const TErroresModelo& e) {
      for (int i = 1; i <= n && i <= 100; ++i) errores << e[i];
    };
    if (modelo == 111) {
      GenerarModelo110(r111);
      recoger(r111.NumeroErrores, r111.Errores);
      listado = r111.Listado;
    } else if (modelo == 123) {
      GenerarModelo123(r123);
      recoger(r123.NumeroErrores, r123.Errores);
      listado = r123.Listado;
    } else {
      GenerarModelo130(r130);
      recoger(r130.NumeroErrores, r130.Errores);
      listado = r130.Listado;
    }
    // The writer's own flag decides, not the number of errors gathered.
    if (!listado) {
      ListarErroresGeneracion(*Informe1, textoModelo, errores);
      return false;
    }
    // The document to open exists for the 123 and 130 from 2013. A 111 of those years has already
    // gone by the page route and does not reach this point.
    if (modelo != 111 && k.Ejercicio >= 2013) AbrirDocumentoEscritorio(FicheroTrabajo(QStringLiteral("A.PDF")));
    return true;
  }

  // The agency file is built whole, then written only as the user says.
  const TFicheroModelo f = modelo == 111   ? ConstruirModelo110(r111)
                           : modelo == 130 ? ConstruirModelo130(r130)
                           : k.Ejercicio >= 2015 ? ConstruirModelo123_2015(r123, IdentificacionPrograma())
                                                 : ConstruirModelo123(r123);
  // Errors and refusals both count. The value is used again at the end, after the user may have
  // accepted writing a file with errors.
  const bool sinErrores = f.Errores.isEmpty() && f.Rechazos.isEmpty();
  if (paginaPapel) {
    // The paper pre-declaration never goes on with errors.
    if (!sinErrores) {
      QStringList textos = f.Errores;
      // A refusal that is already among the errors is not listed twice.
      for (const QString& t : f.Rechazos)
        if (!textos.contains(t)) textos << t;
      ListarErroresGeneracion(*Informe1, textoModelo, textos);
      return false;
    }
    if (!EscribirFicheroModelo(f, carpeta, nombre)) return false;
  } else if (!GrabarFicheroModeloConErrores(*Informe1, textoModelo, f, carpeta, nombre)) {
    return false;
  }
  QString extra;
  // Some returns need a second file with the payment reference. It is named in the message only if
  // a line was really generated.
  if (LlevaLineaNRCRetenciones(d)) {
    RegistroModeloNRC n = RegistroNRCRetenciones(d, p, nif, letras);
    GenerarLineaNRC(n);
    if (!n.LineaModelo.isEmpty()) extra = QStringLiteral(" y ") + n.NombreFichero;
  }
  // The paper route always goes on to the page, since the form is obtained there; for the
  // telematic one the file is already complete and the user decides.
  bool abrir = true;
  if (paginaPapel)
    MensajeAviso(QStringLiteral("Se va a acceder a la página Web de la Agencia Tributaria para generar"),
                 QStringLiteral("la predeclaración para su presentación en papel"));
  else
    abrir = Confirmar(QStringLiteral("Ficheros generados: ") + carpeta + nombre + extra,
                      QStringLiteral("¿ Desea acceder a la página Web de la Agencia Tributaria ?"), true);
  if (abrir) {
    // Only a secure address is opened, through the desktop, never a shell.
    const QString direccion = ObtenerUrlAEAT(k.Ejercicio, modelo, carpeta + nombre, paginaPapel);
    if (direccion.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) AbrirDireccionEscritorio(direccion);
  }
  // A file written in spite of its errors still gives false, so the return is not noted as issued
  // even though the file is in the folder.
  return sinErrores;
}

void TFAutoliquidacion::ImprimirModelo111() {
  RegistroBorrador111 r;
  // When the stored return cannot be read, nothing is printed. The same holds for the other two
  // drafts.
  if (!LeerBorrador111(ClaveTemporal(), Mensual(), ParametrosActual(), r)) return;
  SalidaBorradorModelo(r, Formato, Mail, Asunto, Mensaje);
  ImprimirBorrador111(r);
}

void TFAutoliquidacion::ImprimirModelo123() {
  RegistroBorrador123 r;
  if (!LeerBorrador123(ClaveTemporal(), Mensual(), ParametrosActual(), r)) return;
  // The format is fixed here and does not depend on the one kept from a dialog.
  r.ModoImpresion = miPDF;
  ImprimirBorrador123(r);
}

void TFAutoliquidacion::ImprimirModelo130() {
  RegistroBorrador130 r;
  if (!LeerBorrador130(ClaveTemporal(), r)) return;
  SalidaBorradorModelo(r, Formato, Mail, Asunto, Mensaje);
  ImprimirBorrador130(r);
}

// Button 7 once the save has succeeded: the output dialog (the 123 always
// to PDF), then the draft of the stored return; a cancelled dialog prints
// nothing.
void TFAutoliquidacion::ImprimirBorrador() {
  if (Diferencias.BorradorConDialogo) {
    TFormularioDocumentos d;
    d.NoCopias = true;
    d.Mail = ParametrosActual().EMail;
    d.Asunto = AsuntoBorradorRetenciones(Diferencias.Modelo, PeriodoTemporal, EjercicioTemporal,
                                         Diferencias.Modelo != 130 && Mensual());
    // Cancelling leaves before the format and the mail data are copied, so those of the last
    // accepted dialog remain.
    if (!d.Execute()) return;
    Formato = d.TipoSalida;
    Mail = d.Mail;
    Asunto = d.Asunto;
    Mensaje = d.Mensaje;
  } else {
    Formato = 3;
  }
  try {
    if (Diferencias.Modelo == 111) ImprimirModelo111();
    else if (Diferencias.Modelo == 123) ImprimirModelo123();
    else ImprimirModelo130();
  } catch (const std::exception& e) {
    MensajeAviso(MensajeExcepcion(e));
  }
}

// Models without the link fields pass an empty period and series and document 0, so the button can
// be shared by the three.
void TFAutoliquidacion::BotonGrafico1Click() {
  const QString ejercicio = EjercicioContable ? EjercicioContable->Valor().toString().trimmed() : QString();
  const QString serie = Serie ? Serie->Valor().toString().trimmed() : QString();
  const int documento = Documento ? Documento->Valor().toInt() : 0;
  AbrirAsientoPaso(ejercicio, serie, documento);
}

void TFAutoliquidacion::Barra1AntesdeBorrar(bool& NoBorrar) {
  if (!ComprobarBloqueos()) NoBorrar = true;
}

// Handles functions 5 (paper), 6 (file) and 7 (draft), and each of them saves the return first.
// The refusals come before the save, so a rejected output leaves the record as it was. An
// incomplete key ends the function without a message.
void TFAutoliquidacion::Barra1Funcion(int Funcion) {
  if (Funcion < 5 || Funcion > 7) return;
  const int ano = Ejercicio->Valor().toInt();
  const bool clave = ano != 0 && Periodo->Valor().toInt() != 0 && (!Socio || Socio->Valor().toInt() != 0);
  if (Funcion == 5 || Funcion == 6) {
    const TDatosPrincipal& v = DatosPrincipal();
    // The last year allowed depends on the filing rhythm: AnoVersion2 for monthly returns,
    // AnoVersion3 for the rest and for the 130. The limit itself is allowed: with 2015, a return
    // of 2015 passes and one of 2016 is refused. The draft has no such limit.
    const int limite = Diferencias.Modelo != 130 && Mensual() ? v.AnoVersion2 : v.AnoVersion3;
    if (ano > limite) {
      MensajeAviso(QStringLiteral("El programa no permite generar modelos de ese ejercicio"));
      return;
    }
  }
  if (Funcion == 5 && FormaPago->Valor().toInt() == 3) {
    MensajeAviso(QStringLiteral("El documento en papel no permite domiciliación"));
    return;
  }
  if (!clave) return;
  // Only a reminder: the save and the file go on without the code.
  if (Funcion == 6 && FormaPago->Valor().toInt() == 2 && NRC->Text().trimmed().isEmpty())
    MensajeAviso(QStringLiteral("Recuerde que necesita un código N.R.C. para realizar el envío del fichero"));
  // The flags hold for this save only, also when it fails.
  const QScopedValueRollback<bool> listado(ProcesoListado, Funcion == 5);
  // Barra1DespuesdeGrabar reads these flags while Grabacion is still running, so both objects must
  // live until the last line of the function.
  const QScopedValueRollback<bool> internet(ProcesoInternet, Funcion == 6);
  EjercicioTemporal = ano;
  PeriodoTemporal = Periodo->Valor().toInt();
  TipoTemporal = qMax(1, Tipo->Valor().toInt());
  SocioTemporal = Socio ? Socio->Valor().toInt() : 0;
  // Grabacion must stay on the left: the save is wanted for the three functions, and with the
  // comparison first functions 5 and 6 would neither save nor produce anything. Only the draft is
  // launched here; the other outputs have already run inside the save.
  if (Barra1->Grabacion() && Funcion == 7) ImprimirBorrador();
}
