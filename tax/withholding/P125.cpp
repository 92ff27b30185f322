/*
 * Lets the user calculate, edit, save and output a Modelo 193 return, held as one header record
 * and a set of perceptor lines. Barra1 drives the header by year and declaration type, and Barra2,
 * tied to it, drives the lines shown in Tabla1 and edited in the entries below. A return not yet
 * saved can be filled by the calculation, whose result goes into the lines; the totals are always
 * summed again from those lines. The agency file and the draft save the return first, while the
 * certificates demand one that is already saved. Errors from the calculation and the outputs end
 * as messages on the screen.
 */
#include "tax/withholding/P125.h"

#include <QDate>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/CalculoModelo193.h"
#include "tax/data/withholding/Certificados193.h"
#include "tax/data/withholding/Fichero193.h"

namespace {

constexpr int kAncho = 760;
constexpr int kAlto = 560;
// Header file of the return, bound to Barra1; the next constant is the file of its lines, which
// Barra2 edits and the draft lists.
constexpr int kCabeceras = 418;
constexpr int kLineas = 419;
// Serves both as the width of the line bar's holder and as the shift of the grid beside it: the
// grid starts at 8 + 39 = 47 and is 760 - 20 - 39 = 701 wide, so it ends at 748, inside the 760 of
// the window.
constexpr int kAnchoBarra = 39;
constexpr int kOpcionesModalidad = 7;
constexpr int kOpcionesClave = 48;
constexpr int kOpcionesNaturaleza = 49;  // key 1; 50 to 52 keys 2 to 4

// Column names in the exact order in which CargarLineas puts the values of a row. The two are
// matched by position alone, so a column added, removed or moved here needs the same change there.
const QString kColumnas =
    QStringLiteral("ANO,TIPDEC,LIN,NIF,NOM,MOD,BAS,PORRET,RET,DEV,NIFREP,PRO,CLAPER,NAT");

// The place of an entry in the second list matters: the agency file is seventh and the
// certificates tenth, the numbers that Barra1Funcion tests. Removing one of the blank entries
// would shift the buttons after it to other numbers.
QStringList BotonesF125() {
  return BotonesModelo({QStringLiteral("1*"), QStringLiteral("2*"), QStringLiteral("9*"), QStringLiteral("3*")},
                       {QStringLiteral("Diskette*Grabar"), QStringLiteral("Borrado*Borrar"),
                        QStringLiteral("Nuevo*Nueva Introducción"), QString(), QString(), QString(),
                        QStringLiteral("Aeat*Generar fichero para envío a la AEAT"), QString(),
                        QStringLiteral("BAR43*Listado Borrador"),
                        QStringLiteral("BAR41*Emisión de Certificados de Retenciones")});
}

// A value that does not convert to a number, such as an empty one, counts as 0.
double Real(const TEntrada* e) { return e->Valor().toDouble(); }

}  // namespace

// Builds the window in an order that the later steps depend on: the bars are created first and
// configured only once the entries exist, because their settings take pointers to those entries.
// The handlers are connected next and Loaded closes the construction.
TF125::TF125(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F125"));
  setWindowTitle(QStringLiteral("Modelo 193"));
  setTag(125);
  resize(kAncho, kAlto);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Titulo = QStringLiteral("Errores producidos en el Modelo 193");
  Informe1->Cabecera = {QStringLiteral("{1}1{4}NIF{5}N.I.F.{7}1{9}1"),
                        QStringLiteral("{1}1{4}TEX{5}Error{7}100{9}1")};
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Fichero = kLineas;
  Informe2->TipoLetra = QStringLiteral("Arial");
  Informe2->TamanoLetra = 7;
  Informe2->Titulo = QStringLiteral("Borrador modelo 193");
  Informe2->Cabecera = CabeceraLineasRetencion();

  // The line bar first, so that the keys the last bar of a window gets
  // reach the return's bar.
  auto* sitio = new QWidget(this);
  sitio->setGeometry(4, 100, kAnchoBarra, 206);
  Barra2 = new TBarra(this, sitio, {.Name = QStringLiteral("Barra2")});
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});

  Ejercicio = new TEntrada(this, this,
                           {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 40, .Barra = 1,
                            .Field = QStringLiteral("ANO"), .Tipo = Entero, .LongitudEdit = 4, .Obligatorio = true,
                            .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 65, .EdicionWidth = 50});
  TipoDeclaracion = CampoTipoDeclaracionModelo(this, 140);
  Fecha = CampoFechaEmisionModelo(this, 520, 40, true);
  DeclaracionAnterior = CampoAnteriorModelo(this, QStringLiteral("DeclaracionAnterior"), 8, 68);

  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8 + kAnchoBarra, .Top = 100,
                       .Width = kAncho - 20 - kAnchoBarra, .Lineas = 10});
  // The columns add up to 685, within the grid's 701. Representative, province, key, nature and
  // modality are not shown here and are seen only in the entries of the current line.
  Tabla1->setColumns({{QStringLiteral("NIF"), QStringLiteral("N.I.F."), 105, Qt::AlignLeft},
                      {QStringLiteral("NOM"), QStringLiteral("Nombre"), 230, Qt::AlignLeft},
                      {QStringLiteral("BAS"), QStringLiteral("Base"), 100, Qt::AlignRight},
                      {QStringLiteral("PORRET"), QStringLiteral("%"), 50, Qt::AlignRight},
                      {QStringLiteral("RET"), QStringLiteral("Retención"), 100, Qt::AlignRight},
                      {QStringLiteral("DEV"), QStringLiteral("Año Devengo"), 100, Qt::AlignRight}});

  auto campo = [this](PropiedadesEntrada p) { return CampoLineaModelo(this, this, 2, p); };
  // Makes the entries for the line's own key (year, type and line number), which the user does not
  // fill in; they are handed to the line bar further down.
  auto oculto = [this](const char* Nombre, const char* Columna) {
    return ClaveLineaModelo(this, this, 2, Nombre, Columna, 320);
  };
  EjercicioDetalle = oculto("EjercicioDetalle", "ANO");
  TipoDetalle = oculto("TipoDetalle", "TIPDEC");
  Linea = oculto("Linea", "LIN");
  constexpr int f1 = 316, f2 = 346, f3 = 376, f4 = 406;
  NIF = campo({.Name = QStringLiteral("NIF"), .Left = 8, .Top = f1, .Field = QStringLiteral("NIF"),
               .LongitudEdit = 14, .Mayusculas = true, .Obligatorio = true, .Titulo = QStringLiteral("N.I.F."),
               .TituloEsp = 75, .EdicionWidth = 115});
  Entrada1 = campo({.Name = QStringLiteral("Entrada1"), .Left = 230, .Top = f1, .Field = QStringLiteral("NOM"),
                    .LongitudEdit = 40, .Mayusculas = true, .Obligatorio = true,
                    .Titulo = QStringLiteral("Nombre del Perceptor"), .TituloEsp = 140, .EdicionWidth = 270});
  Representante = campo({.Name = QStringLiteral("Representante"), .Left = 8, .Top = f2,
                         .Field = QStringLiteral("NIFREP"), .LongitudEdit = 14, .Mayusculas = true,
                         .Titulo = QStringLiteral("Representante"), .TituloEsp = 75, .EdicionWidth = 115});
  CodigoProvincia = new TEntradaConsulta(
      this, this,
      {.Name = QStringLiteral("CodigoProvincia"), .Left = 230, .Top = f2, .Barra = 2, .Field = QStringLiteral("PRO"),
       .TipodeBarra = Detalle, .FicheroSalida = 919, .CampoEntrada1 = QStringLiteral("TIP"),
       .CampoEntrada2 = QStringLiteral("COD"), .EntradaSegundaValor = QStringLiteral("1"),
       .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD(40/Código),NOM(300/Provincia)"),
       .Tipo = ecEntero, .LongitudEdit = 2, .Titulo = QStringLiteral("Provincia"), .TituloEsp = 65,
       .WidthEntrada = 35, .WidthSalida = 150});
  ClavePercepcion = campo({.Name = QStringLiteral("ClavePercepcion"), .Left = 8, .Top = f3,
                           .TipoEntrada = TeOpciones, .Field = QStringLiteral("CLAPER"), .Tipo = Entero,
                           .TabladeOpciones = kOpcionesClave, .Titulo = QStringLiteral("Clave"), .TituloEsp = 75,
                           .ComboWidth = 300});
  // Starts with the options of key 1; AsignarNaturalezas193 changes the table when the key changes
  // or another line is read.
  Naturaleza = campo({.Name = QStringLiteral("Naturaleza"), .Left = 400, .Top = f3, .TipoEntrada = TeOpciones,
                      .Field = QStringLiteral("NAT"), .Tipo = Entero, .TabladeOpciones = kOpcionesNaturaleza,
                      .Titulo = QStringLiteral("Naturaleza"), .TituloEsp = 75, .ComboWidth = 120});
  Modalidad = campo({.Name = QStringLiteral("Modalidad"), .Left = 8, .Top = f4, .TipoEntrada = TeOpciones,
                     .Field = QStringLiteral("MOD"), .Tipo = Entero, .TabladeOpciones = kOpcionesModalidad,
                     .Titulo = QStringLiteral("Modalidad"), .TituloEsp = 75, .ComboWidth = 110});
  Base = campo({.Name = QStringLiteral("Base"), .Left = 200, .Top = f4, .Field = QStringLiteral("BAS"),
                .Tipo = TEntradaTipo::Importe, .Titulo = QStringLiteral("Base"), .TituloEsp = 40,
                .EdicionWidth = 100});
  Porcentaje = campo({.Name = QStringLiteral("Porcentaje"), .Left = 350, .Top = f4, .Field = QStringLiteral("PORRET"),
                      .Tipo = Numero, .LongitudEdit = 6, .Titulo = QStringLiteral("%"), .TituloEsp = 20,
                      .EdicionWidth = 55});
  Retencion = campo({.Name = QStringLiteral("Retencion"), .Left = 435, .Top = f4, .Field = QStringLiteral("RET"),
                     .Tipo = TEntradaTipo::Importe, .Titulo = QStringLiteral("Retención"), .TituloEsp = 65,
                     .EdicionWidth = 100});
  // Carries UltimoDetalle as the last entry of the line; an entry added after it would have to
  // take the flag over.
  AnoDevengo = campo({.Name = QStringLiteral("AnoDevengo"), .Left = 610, .Top = f4, .Field = QStringLiteral("DEV"),
                      .Tipo = Entero, .LongitudEdit = 4, .Titulo = QStringLiteral("Devengo"), .TituloEsp = 60,
                      .EdicionWidth = 50, .UltimoDetalle = true});

  // Totals have no Field and are marked NoGrabar, so they are not stored with the return; disabled
  // as well, they get their values from CalcularTotales193.
  auto total = [this](const char* Nombre, int Left, const char* Titulo, TEntradaTipo Tipo, int Esp, int Ancho) {
    return new TEntrada(this, this,
                        {.Name = QLatin1String(Nombre), .Left = Left, .Top = 450, .Tipo = Tipo,
                         .Titulo = QString::fromUtf8(Titulo), .TituloEsp = Esp, .EdicionWidth = Ancho,
                         .NoGrabar = true, .Enabled = false});
  };
  TotalPerceptores = total("TotalPerceptores", 8, "Nº", Entero, 25, 60);
  TotalBase = total("TotalBase", 150, "Total base", TEntradaTipo::Importe, 75, 110);
  TotalRetenciones = total("TotalRetenciones", 400, "Total retenciones", TEntradaTipo::Importe, 115, 110);
  // Bound to no bar: the return's amounts are in euros.
  TotalBase->Moneda = MEEuros;
  TotalRetenciones->Moneda = MEEuros;

  // Barra2 is the first related bar, which is why the lines are addressed with the index 1 in
  // FicheroDetalle, BorrarTemporal and AnadirLineasDetalle.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = kCabeceras,
                   .Botones = BotonesF125(),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoFoco = NIF,
                   .Construir = true});
  AplicarBarraLineasModelo(Barra2, Barra1, kLineas, Tabla1, EjercicioDetalle, TipoDetalle, Linea, NIF);

  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnComprobarListado = [this](QObject*, bool& SiListar) { Barra1ComprobarListado(SiListar); };
  // The totals come from a full pass over the lines rather than from adding and subtracting, so
  // the same method serves for a new line, a deletion and a changed amount.
  Barra2->OnNuevo = [this](QObject*) { CalcularTotales193(); };
  Barra2->OnBorrar = [this](QObject*) { CalcularTotales193(); };
  Barra2->OnDespuesdeBorrar = [this](QObject*) { CalcularTotales193(); };
  // The nature's options depend on the key, so they are set again for the line just read;
  // otherwise the list of the previous line would remain.
  Barra2->OnDespuesdeLeer = [this](QObject*) { AsignarNaturalezas193(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  Base->OnSalidaconCambio = [this](QObject*) { BaseSalidaconCambio(); };
  Porcentaje->OnSalidaconCambio = [this](QObject*) { BaseSalidaconCambio(); };
  // Refreshes the totals without recalculating, so a withholding typed by hand stays until the
  // base or the percentage changes.
  Retencion->OnSalidaconCambio = [this](QObject*) { CalcularTotales193(); };
  ClavePercepcion->OnSalidaconCambio = [this](QObject*) { AsignarNaturalezas193(); };
  AnoDevengo->OnSalidaconCambio = [this](QObject*) { AnoDevengoExit(); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF125::~TF125() = default;

void TF125::PrimeraVez() {
  if (TAplicacion* a = ObtenerAplicacion()) a->Moneda = MoEuros;
  // Proposes the previous year: a date held as 20250115 gives 2025 when divided by 10000, and then
  // 2024. With the year filled in, the focus can go straight to the declaration type.
  Ejercicio->setValor(FechaHoy() / 10000 - 1);
  TipoDeclaracion->setFocus();
  PrimerPaso = true;
}

// The previous return's entry is hidden for type 1 and shown for any other value, including an
// empty type, which reads as 0.
void TF125::TipoDeclaracionSalidaconCambio() {
  DeclaracionAnterior->setVisible(TipoDeclaracion->Valor().toInt() != 1);
}

void TF125::Barra1DespuesdeLeer() {
  TipoDeclaracionSalidaconCambio();
  CalcularTotales193();
  // A stored return is shown with the lines it was saved with; the calculation is offered only
  // while inserting.
  if (!Barra1->Insertar) return;
  // A return not yet saved.
  if (ConfirmarCalculoModelo(193, TipoDeclaracion->Valor().toInt())) CalcularModelo193();
}

// Replaces the lines with the calculated ones, then refreshes what depends on them. On an
// ErrorPrograma the message is shown and the totals, the current line and the date are left alone.
void TF125::CalcularModelo193() {
  try {
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which takes no arguments.
    const TResultado193 r =
        ::CalcularModelo193(Ejercicio->Valor().toInt(), ParametrosActual().CuentaDividendosSocios);
    CargarLineas(r.Lineas);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  CalcularTotales193();
  // Goes back to the first line once loading is done, if the detail data set exists and is open,
  // and then leaves the line entries ready for a new one.
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  Barra2->NuevoDetalle(false);
  // Filled in here because GenerarFichero does nothing while the date is zero.
  Fecha->setValor(FechaHoy());
}

QList<TPerceptor193> TF125::Lineas() const {
  QList<TPerceptor193> r;
  RecorrerLineasModelo(Barra1, [&r](const TFilaLineasModelo& f) {
    r << Perceptor193DeFila(f);
  });
  return r;
}

// Clears the present lines before adding, so calculating twice does not duplicate them; an empty
// result therefore leaves the return with no lines.
void TF125::CargarLineas(const QList<TPerceptor193>& Perceptores) {
  Barra1->BorrarTemporal(1);
  if (Perceptores.isEmpty()) return;
  TResultadoSQL filas;
  filas.Columnas = kColumnas.split(QLatin1Char(','));
  // Year and type are taken from the screen and repeated in the rows, which ties the lines to the
  // header being edited.
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  for (const TPerceptor193& p : Perceptores)
    filas.Filas << QVariantList{ano,          tipo,           p.Linea,     p.NIF,        p.Nombre,
                                p.Modalidad,  p.Base,         p.Porcentaje, p.Retencion, p.Devengo,
                                p.NIFRepresentante, p.Provincia, p.Clave,   p.Naturaleza};
  Barra1->AnadirLineasDetalle(1, filas);
}

// Counts lines, not distinct people: a perceptor with two lines adds 2 to the number.
void TF125::CalcularTotales193() {
  int n = 0;
  double base = 0.0, retenciones = 0.0;
  for (const TPerceptor193& p : Lineas()) {
    ++n;
    // Rounded at each addition so that the binary residue of decimal amounts does not build up
    // over many lines.
    base = RedondearImporte(base + p.Base);
    retenciones = RedondearImporte(retenciones + p.Retencion);
  }
  TotalPerceptores->setValor(n);
  TotalBase->setValor(base);
  TotalRetenciones->setValor(retenciones);
}

void TF125::BaseSalidaconCambio() {
  const double base = Real(Base), porcentaje = Real(Porcentaje);
  // Both figures must be non-zero at two decimals. A base of 1000 at 19 % sets 190; with a
  // percentage of 0 or 0.004 the withholding keeps what was typed, though the totals are still
  // refreshed.
  if (qRound64(base * 100) != 0 && qRound64(porcentaje * 100) != 0)
    Retencion->setValor(RedondearImporte(base * porcentaje / 100.0));
  CalcularTotales193();
}

void TF125::AnoDevengoExit() { ComprobarAnoDevengo(AnoDevengo, Ejercicio->Valor().toInt()); }

// Relies on the option tables of the four keys being consecutive: key 1 takes table 49 and key 3
// takes 49 + 3 - 1 = 51.
void TF125::AsignarNaturalezas193() {
  const int clave = ClavePercepcion->Valor().toInt();
  // Any other key leaves the list as it was.
  if (clave >= 1 && clave <= 4) Naturaleza->setTabladeOpciones(kOpcionesNaturaleza + clave - 1);
}

// Can only forbid the listing, when the year or the type is missing; otherwise the value received
// is left as it came.
void TF125::Barra1ComprobarListado(bool& SiListar) {
  if (Ejercicio->Valor().toInt() == 0 || TipoDeclaracion->Valor().toInt() == 0) SiListar = false;
}

void TF125::Barra1Funcion(int Funcion) {
  // Numbers 21 to 25 are the outputs of the draft, and the number itself travels on to the report
  // as the chosen output.
  if (Funcion >= 21 && Funcion <= 25) {
    ListarBorrador(Funcion);
    return;
  }
  if (Funcion == 7) GenerarFichero();
  if (Funcion == 10) EmitirCertificados();
}

// Checks the key, copies the request, saves, validates and only then writes the file; the later
// steps read the stored return, so the save cannot be moved after them.
void TF125::GenerarFichero() {
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (ano == 0 || tipo == 0 || Fecha->Valor().toInt() == 0) return;
  // Both ends are accepted: 2008 and the year in AnoVersion1 pass. The check comes before the
  // save, so a refused year writes nothing.
  if (ano < 2008 || ano > DatosPrincipal().AnoVersion1) {
    MensajeAviso(QStringLiteral("El programa no permite emitir el modelo 193 del ejercicio indicado"));
    return;
  }
  // The return's key and data as typed: the bar may start a new record
  // once it has written them.
  TPeticionFichero193 p;
  p.Ejercicio = ano;
  p.TipoDeclaracion = tipo;
  p.Anterior = DeclaracionAnterior->Text().trimmed();
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  // A save that does not go through ends the process, and neither the validation nor the file is
  // reached.
  if (!GrabarConMarca(Barra1, Generar)) return;
  // Checked and written from the lines as committed.
  try {
    // A true result means errors were found; they go to Informe1 and the file is not generated.
    if (!ValidarFichero193(ano, tipo, *Informe1)) GenerarFichero193(p);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Prints from the stored return by its key and, unlike the file and the draft, makes no save of
// its own; hence the refusal while the return is still being inserted.
void TF125::EmitirCertificados() {
  if (Barra1->Insertar) {
    MensajeAviso(QStringLiteral("El modelo 193 debe estar previamente grabado"));
    return;
  }
  if (!CertificadosDisponibles193()) {
    MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el certificado"),
                 QStringLiteral("Debe estar conectado a Internet para descargarlos"));
    return;
  }
  // Zero asks for the certificates of the whole return, any other number for that line alone. An
  // empty N.I.F. in the line entries means no line is chosen, and the user has to confirm the full
  // run.
  int linea = 0;
  if (NIF->Text().trimmed().isEmpty()) {
    if (!Confirmar(QStringLiteral("Confirme si desea generar todos los certificados del modelo"),
                   QStringLiteral("Seleccione una línea si desea generar un solo certificado"), false))
      return;
  } else {
    linea = Linea->Valor().toInt();
    // Stops a line that has a N.I.F. but no number yet; passing its 0 on would print the
    // certificates of the whole return instead of one.
    if (linea == 0) return;
  }
  try {
    ListarCertificados193(Ejercicio->Valor().toInt(), TipoDeclaracion->Valor().toInt(), Fecha->Valor().toInt(),
                          linea);
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TF125::ListarBorrador(int Salida) {
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (ano == 0 || tipo == 0) return;
  // The report reads the lines from their file, so what is on the screen has to be saved first; if
  // that fails, nothing is listed.
  if (!Barra1->Grabacion()) return;
  // The report object is reused between listings, so it is initialised before the title, filter
  // and address of this one are set.
  Informe2->Inicializar();
  Informe2->Titulo = QStringLiteral("Datos Modelo 193. Ejercicio ") + QString::number(ano);
  // A type outside 1 to 3 prints without this line.
  if (tipo >= 1 && tipo <= 3) Informe2->Linea1 = TextoTipoDeclaracion(tipo);
  if (Salida == 24) Informe2->EMail = ParametrosActual().EMail;
  // Limits the listing to this return: for 2024 and type 1, the lines with ANO 2024 and TIPDEC 1,
  // ordered by LIN below.
  Informe2->Filtrado = TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(QStringLiteral("TIPDEC"), tipo)};
  try {
    Informe2->Listar(Salida, QStringLiteral("LIN"));
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
  }
}
