/*
 * Produces an official statement of the 1990 forms on screen or printer, either through the
 * screen's own listing or by filling a Word template. A bar function enters at Barra1Funcion,
 * which reads the chosen period and the one before it into members, then hands over to
 * EjecutarNormal or EjecutarPlantilla according to Tipo. Both sum the ledger into Actual and
 * Anterior using those members, so they rely on Barra1Funcion having run first. Errors thrown as
 * ErrorPrograma during either run end as a message in Barra1Funcion.
 */
#include "statements/EstadoOficial1990.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/DocumentosWord.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "common/Errores.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "listings/VentanaPreview.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/SalidaBandas.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "statements/Cabecera1990.h"
#include "statements/data/CalculoEstado.h"
#include "statements/data/PlantillaEstado1990.h"

namespace {

// The order matters: Barra1Funcion receives the button's position, and the runs take 1 as showing
// and 2 as printing.
QStringList Botones() {
  return BotonesFunciones({QStringLiteral("Pantalla*Listado por pantalla"), QStringLiteral("Listado*Listado por impresora")});
}

// The word-processing session of a template run: on leaving, closed and
// the working copy deleted unless the run kept it for the user.
class TSesionPlantilla {
 public:
  TSesionPlantilla() : word(AbrirWord()) {}
  ~TSesionPlantilla() {
    // A kept run leaves both Word and the file alone, because the user is now working in that
    // document.
    if (Conservar) return;
    // Word goes first: on Windows a document it still holds open cannot be deleted.
    CerrarWord(word);
    if (!Copia.isEmpty() && QFileInfo::exists(Copia)) QFile::remove(Copia);
  }
  // A copied session would close the same Word and delete the same file twice, once per
  // destructor.
  TSesionPlantilla(const TSesionPlantilla&) = delete;
  TSesionPlantilla& operator=(const TSesionPlantilla&) = delete;

  TWord word;
  QString Copia;
  bool Conservar = false;
};

// The previous year's company could not be attached: its column is left
// at 0, and the user is told before the output.
void AvisarAnteriorNoAdjuntado(const QString& BDAnterior) {
  MensajeAviso(QStringLiteral("No se ha podido leer la contabilidad ") + BDAnterior,
               QStringLiteral("Los importes del ejercicio anterior quedan a cero"));
}

}  // namespace

TFEstadoOficial1990::TFEstadoOficial1990(const TTextosOficial1990& Textos, const TMiembroEstado& Miembro,
                                         QWidget* Propietario)
    : TFormularioEstado1990(Propietario, QStringLiteral("F%1").arg(Textos.Pantalla), Textos.Titulo, Textos.Pantalla,
                            560, 200, 120),
      textos_(Textos),
      miembro_(Miembro) {
  FechaFinal = new TEntrada(this, this,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 8, .Top = 70, .Barra = 1, .Tipo = Fecha,
                             .Titulo = Textos.TituloFecha, .TituloEsp = 120});
  // The value is the option's position counted from 1: 1 is SinTipo, 2 Normal and 3 Personalizado.
  // Barra1Funcion and TipoSalidaconCambio test these numbers, so the order of Items cannot change
  // without them.
  Tipo = new TEntrada(this, this,
                      {.Name = QStringLiteral("Tipo"), .Left = 8, .Top = 96, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = Textos.TituloTipo, .TituloEsp = 120,
                       .Items = {Textos.SinTipo, QStringLiteral("Normal"),
                                 QStringLiteral("Personalizado")}});
  Fichero = new TEntrada(this, this,
                         {.Name = QStringLiteral("Fichero"), .Left = 8, .Top = 122, .Barra = 1, .LongitudEdit = 8,
                          .Mayusculas = true, .Titulo = QStringLiteral("Fichero Modelo"), .TituloEsp = 120});
  Fechalistado = CrearFechalistado(8, 148, 120);
  Doble = CrearDoble(340, 70);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = Botones(), .CampoFoco = Periodo, .Construir = true});
  Periodo->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TFEstadoOficial1990::~TFEstadoOficial1990() = default;

void TFEstadoOficial1990::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  LeerPeriodoMoneda(p.PeriodoDefecto);
  PonerCabecera1990(Periodo, FechaFinal, Doble, Fechalistado);
  // The starting date has no field on this screen; it is kept here for Seleccion and follows the
  // period in PeriodoSalidaconCambio.
  FechaInicial = p.InicioDefecto;
  // A company with no choice stored (0) starts on option 1, for which Barra1Funcion produces
  // nothing; a stored 3 starts on Personalizado with Fichero visible.
  Tipo->setValor(p.LibrosOficiales == 0 ? 1 : p.LibrosOficiales);
  // Called by hand so that Fichero is shown or hidden to match the type just set.
  TipoSalidaconCambio();
  PrimerPaso = true;
}

void TFEstadoOficial1990::PeriodoSalidaconCambio() {
  const QString codigo = Periodo->Valor().toString().trimmed();
  // A blank code or a period that cannot be read leaves the dates and the currency as they were.
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  const TPeriodosLeidos& p = PeriodoActual();
  FechaInicial = p.FechaInicial;
  FechaFinal->setValor(p.FechaFinal);
  SeguirMonedaPeriodo(p.Moneda);
}

void TFEstadoOficial1990::TipoSalidaconCambio() {
  const bool plantilla = Tipo->Valor().toInt() == 3;
  Fichero->setVisible(plantilla);
  // Choosing Personalizado puts the default template name back over whatever was typed before;
  // changing to another type only hides the field.
  if (plantilla) Fichero->setValor(FicheroPersonalizado());
}

TSeleccionEstado TFEstadoOficial1990::Seleccion() const {
  return SeleccionEstado1990(Periodo, FechaInicial, FechaFinal, Doble);
}

// Starts from the current selection so that both columns are summed under the same conditions,
// with only the period and its two dates replaced. Barra1Funcion must have filled those three
// members.
TSeleccionEstado TFEstadoOficial1990::SeleccionAnterior() const {
  TSeleccionEstado s = Seleccion();
  s.Periodo = EjercicioAnterior;
  s.FechaInicial = FechaInicialAnterior;
  s.FechaFinal = FechaFinalAnterior;
  return s;
}

void TFEstadoOficial1990::Barra1Funcion(int Funcion) {
  if (Funcion != 1 && Funcion != 2) return;
  // Cleared before anything can return, so a run never takes the previous year from an earlier
  // one. With ConservarAnterior the code, year, currency and dates stay, but ExisteAnterior alone
  // decides whether the previous column is summed.
  ExisteAnterior = false;
  BDAnterior.clear();
  if (!textos_.ConservarAnterior) {
    EjercicioAnterior.clear();
    AnoAnterior = MonedaAnterior = FechaInicialAnterior = FechaFinalAnterior = 0;
  }
  const QString codigo = Periodo->Valor().toString().trimmed();
  if (codigo.isEmpty() || !LeerPeriodo(codigo)) return;
  // Held by value, since reading the previous period below changes what PeriodoActual gives.
  const TPeriodosLeidos periodo = PeriodoActual();
  AnoActual = periodo.AnoFinal;
  MonedaActual = periodo.Moneda;
  BDAnterior = periodo.BDAnterior;
  if (!periodo.PeriodoAnterior.isEmpty()) {
    ExisteAnterior = true;
    EjercicioAnterior = periodo.PeriodoAnterior;
    // Zeroed before the read, so a previous period that cannot be read does not keep the dates of
    // an earlier run.
    FechaInicialAnterior = FechaFinalAnterior = 0;
    // The previous period is read for its dates only: the chosen one is
    // current again on leaving, whatever follows.
    TGuardaPeriodo guarda(codigo);
    if (LeerPeriodo(EjercicioAnterior)) {
      const TPeriodosLeidos anterior = PeriodoActual();
      FechaInicialAnterior = anterior.FechaInicial;
      AnoAnterior = anterior.AnoFinal;
      // The leading :: is needed: inside the class the plain name is the int member being
      // assigned, which hides the function.
      FechaFinalAnterior = ::FechaFinalAnterior(anterior, FechaFinal->Valor().toInt(), false);
      MonedaAnterior = anterior.Moneda;
    }
  }
  try {
    switch (Tipo->Valor().toInt()) {
      case 2: EjecutarNormal(Funcion); break;
      case 3: EjecutarPlantilla(Funcion); break;
      default: break;
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

// Uses the official book's definition, where EjecutarPlantilla takes the one belonging to the
// template. When the account check fails it returns before touching Actual and Anterior, and
// nothing is listed.
void TFEstadoOficial1990::EjecutarNormal(int Funcion) {
  TCalculoEstado calculo(miembro_);
  calculo.LeerDefinicionLibro();
  const TSeleccionEstado s = Seleccion();
  if (!calculo.ComprobarCuentasAsignadas(s)) return;
  {
    // The block ends the progress window before the notice and the listing below.
    TVentanaProceso proceso(textos_.TextoCalculo, false);
    Actual = calculo.SumarSaldosActual(s);
    // Emptied even when there is no previous period, so the column of an earlier run is not listed
    // again.
    Anterior.clear();
    if (ExisteAnterior)
      if (TAplicacion* a = ObtenerAplicacion())
        Anterior = calculo.SumarSaldosAnterior(*a, SeleccionAnterior(), BDAnterior, MonedaActual, MonedaAnterior);
  }
  if (calculo.AnteriorNoAdjuntado()) AvisarAnteriorNoAdjuntado(BDAnterior);
  ListarModelo(Funcion);
}

// Opens one window for each entry of Paginas. They are shown without waiting, so this returns
// while they are still open, and Previsualizaciones keeps track of them.
void TFEstadoOficial1990::Previsualizar(const QList<QList<TPaginaMaquetada>>& Paginas) {
  Previsualizaciones.clear();
  for (const QList<TPaginaMaquetada>& p : Paginas) {
    auto* v = new TVentanaPreview();
    v->setWindowTitle(QStringLiteral("Previsualización del Informe"));
    v->PasarInforme(PaginasBandasDeMaquetadas(p));
    v->show();
    Previsualizaciones << v;
  }
}

void TFEstadoOficial1990::EjecutarPlantilla(int Funcion) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  const QString codigo = Fichero->Valor().toString().trimmed();
  const QString plantilla = BuscarPlantillaEstado(RutaPlataforma(a->DiscoPrograma + a->RutaRaiz), codigo);
  if (plantilla.isEmpty()) {
    MensajeAviso(QStringLiteral("No se ha podido localizar el fichero Word con la plantilla"),
                 textos_.PlantillaNoEncontrada);
    return;
  }
  // Stays empty unless this run gets as far as showing its document to the user.
  CopiaPlantilla.clear();
  std::optional<TVentanaProceso> proceso;
  proceso.emplace(QStringLiteral("Generando documento Word"), false);
  // Every failure closes the progress window before it says so; the
  // session closes and the copy goes on leaving, unless it is shown.
  auto fallo = [&proceso](const QString& Linea1, const QString& Linea2 = QString()) {
    // Also reached after the window has gone, from the save, show and print steps; resetting an
    // empty optional does nothing.
    proceso.reset();
    MensajeAviso(Linea1, Linea2);
  };
  // Declared after the progress window, so it is destroyed first: on an early return or an
  // exception Word closes before that window does.
  TSesionPlantilla sesion;
  const QString carpeta = CarpetaTemporalPrograma();
  const QFileInfo origen(plantilla);
  const QString nombre = NombreCopiaPlantilla(carpeta, plantilla);
  // The template itself is never opened, only a copy in the temporary folder. CopiarFichero gives
  // 0 on success, and an empty folder name stops the test before any copying.
  if (carpeta.isEmpty() || CopiarFichero(origen.absolutePath(), origen.fileName(), carpeta, true, nombre) != 0)
    return fallo(QStringLiteral("No se ha podido copiar la plantilla"), plantilla);
  // Set only once the copy exists and before Word opens it, so a failed opening still removes the
  // file.
  sesion.Copia = QDir(carpeta).filePath(nombre);
  // The Word calls here return true on failure, the opposite of ComprobarCuentasAsignadas below.
  if (AbrirDocumentoWord(sesion.word, sesion.Copia))
    return fallo(QStringLiteral("Para realizar este proceso es necesario el procesador de textos WORD"));

  ActualizarMensajeProceso(textos_.TextoAsignando);
  TCalculoEstado calculo(miembro_);
  TDefinicionPlantilla definicion = LeerDefinicionPlantilla(codigo, textos_.Formulas);
  calculo.FijarDefinicion(definicion.Definicion);
  const TSeleccionEstado s = Seleccion();
  if (!calculo.ComprobarCuentasAsignadas(s)) return;

  ActualizarMensajeProceso(QStringLiteral("Calculando importes ejercicio"));
  Actual = calculo.SumarSaldosActual(s);
  Anterior.clear();
  if (ExisteAnterior)
    Anterior = calculo.SumarSaldosAnterior(*a, SeleccionAnterior(), BDAnterior, MonedaActual, MonedaAnterior);
  if (calculo.AnteriorNoAdjuntado()) AvisarAnteriorNoAdjuntado(BDAnterior);
  // Has to follow both sums, as the formulas work on the amounts in Actual and Anterior, and
  // precede the marks, which take their texts from them.
  if (textos_.Formulas) CalcularFormulasPlantilla(definicion, ExisteAnterior, calculo.Redondeo(), Actual, Anterior);

  ActualizarMensajeProceso(QStringLiteral("Sustituyendo etiquetas"));
  const TParametrosActual& p = ParametrosActual();
  TDatosPlantilla d;
  d.Nombre = p.Nombre;
  d.Direccion = p.Direccion;
  d.CodigoPostal = p.CodigoPostal;
  d.Poblacion = p.Poblacion;
  d.Provincia = p.Provincia;
  d.Cif = p.CIF;
  d.FechaFinal = FechaFinal->Valor().toInt();
  d.FechaListado = Fechalistado->Valor().toInt();
  d.AnoActual = AnoActual;
  d.AnoAnterior = AnoAnterior;
  // The first mark that fails abandons the run, and the half-filled copy is deleted with the
  // session.
  for (const auto& [marca, texto] : MarcasPlantilla(d, definicion.Etiquetas, Actual, Anterior))
    if (ReemplazarCampoWord(sesion.word, marca, texto))
      return fallo(QStringLiteral("No se han podido sustituir las etiquetas del documento"), sesion.Copia);
  proceso.reset();

  if (Funcion == 1) {
    // Saved before it is shown, and Conservar is set only after both succeed; a failure in either
    // still closes Word and deletes the copy.
    if (GrabarDocumentoWord(sesion.word))
      return fallo(QStringLiteral("No se ha podido grabar el documento"), sesion.Copia);
    if (MostrarWord(sesion.word)) return fallo(QStringLiteral("No se ha podido abrir el documento"), sesion.Copia);
    // The filled copy stays for the user.
    sesion.Conservar = true;
    CopiaPlantilla = sesion.Copia;
    return;
  }
  // After printing, whether it worked or not, the session closes Word and removes the copy.
  if (ImprimirWord(sesion.word)) fallo(QStringLiteral("No se ha podido imprimir el documento"), sesion.Copia);
}
