/*
 * Builds the closing-data screen over file 414, one record per period, and connects it to its
 * record bar. On the first activation the previous period is put in the key and handed to the bar.
 * After a read, Barra1DespuesdeLeer prepares a new record, if it is one, and then adjusts the
 * visible boxes to the format. Editing an application or tax box recalculates the last box of its
 * column, and the bar's OnOtrosProcesos passes the application on to GrabarAplicacionResultado.
 */
#include "filing/P35.h"

#include <QGroupBox>
#include <QLabel>
#include <array>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "corptax/CabeceraAnexo.h"
#include "filing/data/DatosCierre.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

QStringList BotonesRegistro() {
  return DescripcionBotones({QStringLiteral("1*"), QStringLiteral("2*"), QString(), QStringLiteral("3*")},
                            {QStringLiteral("Diskette*Grabar registro"), QStringLiteral("Borrado*Borrar registro"),
                             QStringLiteral("Nuevo*Insertar nuevo registro")});
}

// Counted from 0, while the Aplicacion boxes count from 1, so box i takes the caption i - 1. The
// order must follow the fields APL1 to APL8, with the total last.
const char* const kAplicacion[8] = {"Reserva legal",
                                    "Reserva por fondo de comercio",
                                    "Reservas especiales",
                                    "Reservas voluntarias",
                                    "Dividendos",
                                    "Remanente y otros",
                                    "Compensación Pérdidas Ejercicios anteriores",
                                    "TOTAL APLICACION"};
// Same offset as above: Situacion[i] takes the caption i - 1, and the fifth is the calculated
// base.
const char* const kSituacion[5] = {"Resultado contable después de impuestos", "Impuesto sobre sociedades",
                                   "Resto de ajustes extracontables", "Compensación bases imponibles negativas",
                                   "BASE IMPONIBLE DEL EJERCICIO"};

QLabel* Etiqueta(QWidget* Padre, const QString& Texto, int Left, int Top) {
  auto* l = new QLabel(Texto, Padre);
  l->move(Left, Top);
  l->adjustSize();
  return l;
}

// Tells whether the program runs as the accounting one, from the application's name and the
// installation type. Without an application object the name is passed empty. It decides both
// whether a calculation is offered for a new record and how the application is saved.
bool ComoPrograma() {
  const TAplicacion* a = ObtenerAplicacion();
  return ProgramaContable(a ? a->Aplicacion : QString(), DatosPrincipal().TipoInstalacion);
}

}  // namespace

TF35::TF35(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F35"));
  setWindowTitle(QStringLiteral("Datos de cierre de cuentas"));
  resize(784, 624);
  // Barra1 and Periodo are null until this call and are assigned nowhere else in the class, so it
  // must come before anything that uses them.
  CrearCabeceraAnexo(this, Barra1, Periodo);
  Formato = new TEntrada(this, this,
                         {.Name = QStringLiteral("Formato"), .Left = 8, .Top = 76, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Field = QStringLiteral("FORCUE"), .Tipo = Entero,
                          .Titulo = QStringLiteral("Formato"), .TituloEsp = 130, .ComboWidth = 190,
                          .Items = {QStringLiteral("Formato PYMES"), QStringLiteral("Formato Abreviado")}});
  Presentacion = new TEntrada(
      this, this,
      {.Name = QStringLiteral("Presentacion"), .Left = 400, .Top = 76, .Barra = 1, .TipoEntrada = TeOpciones,
       .Field = QStringLiteral("TIPPRE"), .Tipo = Entero, .Titulo = QStringLiteral("Presentación"), .TituloEsp = 110,
       .ComboWidth = 190,
       .Items = {QStringLiteral("Formato papel"), QStringLiteral("Formato digital"), QStringLiteral("Formato telemático")}});

  // Common maker of the numeric boxes, all tied to bar 1. The type defaults to an amount with 15
  // characters; whole numbers get 7.
  const auto numero = [this](QWidget* Padre, const QString& Nombre, const char* Campo, const QString& Titulo,
                             int Left, int Top, int Espacio, int Ancho, TEntradaTipo Tipo = Importe) {
    return new TEntrada(this, Padre,
                        {.Name = Nombre, .Left = Left, .Top = Top, .Barra = 1, .Field = QLatin1String(Campo),
                         .Tipo = Tipo, .LongitudEdit = Tipo == Entero ? 7 : 15, .Titulo = Titulo,
                         .TituloEsp = Espacio, .EdicionWidth = Ancho});
  };

  GrupoCuentas = new QGroupBox(QStringLiteral("Cuentas anuales"), this);
  GrupoCuentas->setObjectName(QStringLiteral("GrupoCuentas"));
  GrupoCuentas->setGeometry(4, 106, 776, 136);
  Etiqueta(GrupoCuentas, QStringLiteral("Nº Medio"), 8, 24);
  Fijo = numero(GrupoCuentas, QStringLiteral("Fijo"), "FIJ", QStringLiteral("Fijo"), 90, 20, 50, 80);
  NoFijo = numero(GrupoCuentas, QStringLiteral("NoFijo"), "NOFIJ", QStringLiteral("No fijo"), 240, 20, 60, 80);
  Discapacidad = numero(GrupoCuentas, QStringLiteral("Discapacidad"), "MEDDIS", QStringLiteral("Discapacidad"), 400,
                        20, 100, 80);
  Etiqueta(GrupoCuentas, QStringLiteral("Nº Final"), 8, 50);
  Etiqueta(GrupoCuentas, QStringLiteral("Fijo"), 90, 50);
  HombresFijo = numero(GrupoCuentas, QStringLiteral("HombresFijo"), "FIJH", QStringLiteral("Hombres"), 140, 46, 64,
                       56, Entero);
  MujeresFijo = numero(GrupoCuentas, QStringLiteral("MujeresFijo"), "FIJM", QStringLiteral("Mujeres"), 270, 46, 64,
                       56, Entero);
  Etiqueta(GrupoCuentas, QStringLiteral("No Fijo"), 410, 50);
  HombresNoFijo = numero(GrupoCuentas, QStringLiteral("HombresNoFijo"), "NOFIJH", QStringLiteral("Hombres"), 480, 46,
                         64, 56, Entero);
  MujeresNoFijo = numero(GrupoCuentas, QStringLiteral("MujeresNoFijo"), "NOFIJM", QStringLiteral("Mujeres"), 610, 46,
                         64, 56, Entero);
  Entrada3 = new TEntrada(
      this, GrupoCuentas,
      {.Name = QStringLiteral("Entrada3"), .Left = 8, .Top = 74, .Barra = 1, .Field = QStringLiteral("OBS"),
       .LongitudEdit = 115,
       .Titulo = QStringLiteral("Causa de no presentación de cuentas de alguno de los ejercicios"), .TituloEsp = 430,
       .EdicionWidth = 330});
  Microempresa = new TEntrada(this, GrupoCuentas,
                              {.Name = QStringLiteral("Microempresa"), .Left = 8, .Top = 102, .Barra = 1,
                               .TipoEntrada = TeCheck, .Field = QStringLiteral("MICRO"),
                               .Titulo = QStringLiteral("Se han aplicado criterios de Microempresa"),
                               .TituloEsp = 300});
  Entrada4 = numero(GrupoCuentas, QStringLiteral("Entrada4"), "PAG", QStringLiteral("Nº páginas"), 480, 102, 100, 56,
                    Entero);
  // Replaces the 7 characters that numero gives to whole numbers, so the page count takes at most
  // 3.
  Entrada4->setLongitudEdit(3);

  GrupoCertificacion = new QGroupBox(QStringLiteral("Certificación"), this);
  GrupoCertificacion->setObjectName(QStringLiteral("GrupoCertificacion"));
  GrupoCertificacion->setGeometry(4, 248, 386, 364);
  Etiqueta(GrupoCertificacion, QStringLiteral("APLICACION"), 8, 22);
  // The rows are 26 pixels apart, from 44 for box 1 to 226 for box 8. The field name is a
  // temporary string that lives until the end of the full statement, so its pointer remains valid
  // throughout the call to numero.
  for (int i = 1; i <= 8; ++i)
    Aplicacion[i] = numero(GrupoCertificacion, QStringLiteral("Aplicacion%1").arg(i), ("APL" + std::to_string(i)).c_str(),
                           QString::fromUtf8(kAplicacion[i - 1]), 8, 18 + i * 26, 250, 110);
  // Disabled because it is a result: Aplicacion1SalidaconCambio writes it from the other seven.
  Aplicacion[8]->setEnabled(false);
  Etiqueta(GrupoCertificacion, QStringLiteral("_____________ Fechas _____________"), 8, 258);
  const auto fecha = [this](const QString& Nombre, const char* Campo, const QString& Titulo, int Top) {
    return new TEntrada(this, GrupoCertificacion,
                        {.Name = Nombre, .Left = 8, .Top = Top, .Barra = 1, .Field = QLatin1String(Campo),
                         .Tipo = Fecha, .Titulo = Titulo, .TituloEsp = 110, .EdicionWidth = 90});
  };
  Entrada2 = fecha(QStringLiteral("Entrada2"), "FECFOR", QStringLiteral("Formulación"), 280);
  Entrada25 = fecha(QStringLiteral("Entrada25"), "FECJUN", QStringLiteral("Junta"), 306);
  Entrada1 = fecha(QStringLiteral("Entrada1"), "FECEMI", QStringLiteral("Emisión"), 332);

  GrupoMemoria = new QGroupBox(QStringLiteral("Memoria"), this);
  GrupoMemoria->setObjectName(QStringLiteral("GrupoMemoria"));
  GrupoMemoria->setGeometry(394, 248, 386, 364);
  Capital = numero(GrupoMemoria, QStringLiteral("Capital"), "CAPI", QStringLiteral("Capital"), 8, 22, 250, 110);
  Desembolsado =
      numero(GrupoMemoria, QStringLiteral("Desembolsado"), "DESE", QStringLiteral("Desembolsado"), 8, 48, 250, 110);
  Participaciones = numero(GrupoMemoria, QStringLiteral("Participaciones"), "PAR",
                           QStringLiteral("Nº Participaciones"), 8, 74, 250, 110, Entero);
  Nominal = numero(GrupoMemoria, QStringLiteral("Nominal"), "NOMI", QStringLiteral("Valor nominal"), 8, 100, 250, 110);
  Etiqueta(GrupoMemoria, QStringLiteral("SITUACION FISCAL"), 8, 136);
  // The fields run from SIT1 to SIT5 in the order of kSituacion, which is also the order in which
  // CalculoSituacion passes the first four to the calculation.
  for (int i = 1; i <= 5; ++i)
    Situacion[i] = numero(GrupoMemoria, QStringLiteral("Situacion%1").arg(i), ("SIT" + std::to_string(i)).c_str(),
                          QString::fromUtf8(kSituacion[i - 1]), 8, 132 + i * 26, 250, 110);
  // Also a result, written by CalculoSituacion or by the closing calculation, never typed.
  Situacion[5]->setEnabled(false);

  // Ties the bar to file 414 with the period as its first key; the focus field is Formato, the
  // first box after the key.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 414,
                   .Botones = BotonesRegistro(),
                   .CampoClavePrimera = Periodo,
                   .CampoFoco = Formato,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnOtrosProcesos = [this](QObject*) { Barra1OtrosProcesos(); };
  // Stops at 7 because box 8 is the total that the handler writes; the line below stops at 4 for
  // the same reason.
  for (int i = 1; i <= 7; ++i) Aplicacion[i]->OnSalidaconCambio = [this](QObject*) { Aplicacion1SalidaconCambio(); };
  for (int i = 1; i <= 4; ++i) Situacion[i]->OnSalidaconCambio = [this](QObject*) { CalculoSituacion(); };
  // Both events lead to the same handler. It only sets visibility from the current value, so
  // running it twice for one change has no further effect.
  Formato->OnSalidaconCambio = [this](QObject*) { FormatoSalidaconCambio(); };
  Formato->OnChange = [this](QObject*) { FormatoSalidaconCambio(); };

  // FormCreate.
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  PrimerPaso = false;
  Loaded();
  // Gives the first display a layout that matches the format before any record is read. It uses
  // Formato, Aplicacion[2] and Microempresa, so it can only run once they have been created.
  VisualizarCamposFormato();
}

void TF35::PrimeraVez() {
  // FormActivate, first activation: the company's previous period.
  if (PrimerPaso) return;
  // Set before the read, so that an activation that arrives while the read is under way does not
  // start it again.
  PrimerPaso = true;
  const QString anterior = ParametrosActual().PeriodoAnterior.trimmed();
  Periodo->setText(anterior);
  // Treats the proposed period as if the user had entered it and left the key. Without a previous
  // period the key stays empty and nothing is read.
  if (!anterior.isEmpty()) Barra1->SalidaCampoClave(1, Barra1);
}

// Runs after every read, but only a new record gets a proposed format and the offer to calculate;
// the values of an existing one are not replaced.
void TF35::Barra1DespuesdeLeer() {
  if (Barra1->Insertar) {
    const TParametrosActual& p = ParametrosActual();
    // The format of the books comes first, and the type of plan counts only when that is 0. With 0
    // and 2 the proposal is 2; with both at 0 it stays 0.
    int formato = 0;
    if (p.FormatoLibros != 0) formato = p.FormatoLibros;
    if (formato == 0 && p.TipoPlan != 0) formato = p.TipoPlan;
    Formato->setValor(formato);
    // The order of the conditions matters: the question is asked only in the accounting program,
    // and nothing is calculated unless it is accepted.
    if (ComoPrograma() && Confirmar(QStringLiteral("Confirme si desea calcular los datos de cierre"), QString(), true))
      CalcularDatosCierre();
  }
  // Outside the condition because an existing record brings its own format, which may differ from
  // that of the record shown before.
  VisualizarCamposFormato();
}

// Gathers all eight boxes, total included, as they stand on screen. Box i goes to position i - 1,
// so the total is at position 7. The period is trimmed, as it is for the calculation.
void TF35::Barra1OtrosProcesos() {
  std::array<double, 8> apl{};
  for (int i = 1; i <= 8; ++i) apl[static_cast<std::size_t>(i - 1)] = Aplicacion[i]->Valor().toDouble();
  GrabarAplicacionResultado(Periodo->Valor().toString().trimmed(), apl, ComoPrograma());
}

// Adds the seven boxes again from scratch instead of applying the difference, so the total cannot
// drift. Box 2 is included even while the format hides it.
void TF35::Aplicacion1SalidaconCambio() {
  std::array<double, 7> apl{};
  for (int i = 1; i <= 7; ++i) apl[static_cast<std::size_t>(i - 1)] = Aplicacion[i]->Valor().toDouble();
  Aplicacion[8]->setValor(TotalAplicacionCierre(apl));
}

// The rule for the base is in BaseImponibleCierre; the four arguments go by position, so the boxes
// must keep their order: result, tax, other adjustments, compensation.
void TF35::CalculoSituacion() {
  Situacion[5]->setValor(BaseImponibleCierre(Situacion[1]->Valor().toDouble(), Situacion[2]->Valor().toDouble(),
                                             Situacion[3]->Valor().toDouble(), Situacion[4]->Valor().toDouble()));
}

void TF35::FormatoSalidaconCambio() { VisualizarCamposFormato(); }

// Format 2 shows the goodwill reserve and hides the microenterprise box; any other value does the
// opposite. Only visibility changes: a hidden box keeps its value and shows it again if the format
// is switched back.
void TF35::VisualizarCamposFormato() {
  const bool abreviado = Formato->Valor().toInt() == 2;
  Aplicacion[2]->setVisible(abreviado);
  Microempresa->setVisible(!abreviado);
}

void TF35::CalcularDatosCierre() {
  // The leading :: is essential: without it the name would find this method, which takes no
  // arguments, instead of the function of the closing data.
  const TDatosCierreCalculados d = ::CalcularDatosCierre(Periodo->Valor().toString().trimmed());
  Situacion[1]->setValor(d.Resultado.Resultado);
  Situacion[2]->setValor(d.Resultado.Impuesto);
  // Taken as calculated, not added up from the boxes. Adjustments and compensation (boxes 3 and 4)
  // are not written here; a later edit of boxes 1 to 4 recalculates the base from what is on
  // screen.
  Situacion[5]->setValor(d.BaseImponible);
  // Capital and staff may each be missing from the result. Their boxes then keep what they had,
  // rather than being overwritten with zeros.
  if (d.Capital) {
    Capital->setValor(d.Capital->Capital);
    Desembolsado->setValor(d.Capital->Desembolsado);
    Participaciones->setValor(d.Capital->Participaciones);
    Nominal->setValor(d.Capital->Nominal);
  }
  if (d.Personal) {
    Fijo->setValor(d.Personal->Fijo);
    NoFijo->setValor(d.Personal->NoFijo);
    Discapacidad->setValor(d.Personal->Discapacidad);
    HombresFijo->setValor(d.Personal->HombresFijo);
    HombresNoFijo->setValor(d.Personal->HombresNoFijo);
    MujeresFijo->setValor(d.Personal->MujeresFijo);
    MujeresNoFijo->setValor(d.Personal->MujeresNoFijo);
  }
}
