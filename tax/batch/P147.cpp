#include "tax/batch/P147.h"

#include <memory>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/withholding/FacturasRetencion.h"

namespace {

TEntrada* Opciones(TFormulario* f, const char* Nombre, const QString& Titulo, const QStringList& Items, int Top) {
  return new TEntrada(f, f,
                      {.Name = QLatin1String(Nombre), .Left = 8, .Top = Top, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = Titulo, .TituloEsp = 120, .ComboWidth = 200, .Items = Items});
}

TInforme* NuevoInforme(QObject* Propietario, const char* Nombre, const QString& Titulo, const QStringList& Cabecera) {
  auto* i = new TInforme(Propietario);
  i->setObjectName(QLatin1String(Nombre));
  i->Nombre = Titulo;
  i->Titulo = Titulo;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 7;
  i->Horizontal = false;
  i->NoLineasTotal = true;
  i->Cabecera = Cabecera;
  return i;
}

}  // namespace

TF147::TF147(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F147"));
  setWindowTitle(QStringLiteral("Listado de control de declaraciones"));
  setTag(147);
  resize(560, 260);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 44, .Barra = 1,
                                    .FicheroSalida = 20, .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"), .CamposGrid = QStringLiteral("COD,NOM"),
                                    .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"),
                                    .TituloEsp = 120});
  Modelo = Opciones(this, "Modelo", QStringLiteral("Modelo"),
                    {QStringLiteral("Modelo 110"), QStringLiteral("Modelo 115"), QStringLiteral("Modelo 130"),
                     QStringLiteral("Modelo 300")},
                    72);
  TipoListado = Opciones(this, "TipoListado", QStringLiteral("Tipo de listado"),
                         {QStringLiteral("Importes por periodo"), QStringLiteral("Situación de modelos")}, 100);
  Periodicidad = Opciones(this, "Periodicidad", QStringLiteral("Periodicidad"),
                          {QStringLiteral("Trimestral"), QStringLiteral("Mensual")}, 128);
  Trimestre = new TEntrada(this, this,
                           {.Name = QStringLiteral("Trimestre"), .Left = 8, .Top = 156, .Barra = 1, .Tipo = Entero,
                            .LongitudEdit = 4, .Titulo = QStringLiteral("Trimestre"), .TituloEsp = 120,
                            .EdicionWidth = 50});
  Fecha = new TEntrada(this, this,
                       {.Name = QStringLiteral("Fecha"), .Left = 8, .Top = 184, .Barra = 1, .Tipo = ::Fecha,
                        .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = 120});

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesListadosModelo(), .CampoFoco = Ejercicio,
                   .Construir = true});
  Ejercicio->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  TipoListado->OnSalidaconCambio = [this](QObject*) { TipoListadoSalidaconCambio(); };

  Informe1 = NuevoInforme(this, "Informe1", QStringLiteral("Listado de formularios"), CabeceraImportesControl());
  Informe1->DobleCabecera = true;
  Informe2 = NuevoInforme(this, "Informe2", QStringLiteral("Control trimestral"), CabeceraSituacionControl());
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

TF147::~TF147() = default;

void TF147::PrimeraVez() {
  Ejercicio->setValor(ParametrosActual().PeriodoDefecto);
  Fecha->setValor(FechaHoy());
  Periodicidad->setValor(1);
  TipoListado->setValor(kImportesPorPeriodo);
  Trimestre->setVisible(false);
  PrimerPaso = true;
}

void TF147::TipoListadoSalidaconCambio() {
  const bool situacion = TipoListado->Ve() == kSituacionModelos;
  if (situacion)
    Trimestre->setTitulo(Periodicidad->Ve() == 2 ? QStringLiteral("Mes") : QStringLiteral("Trimestre"));
  Trimestre->setVisible(situacion);
}

TSeleccionControl TF147::Seleccion() const {
  TSeleccionControl s;
  s.Ejercicio = Ejercicio->Valor().toString().trimmed();
  s.Modelo = Modelo->Ve();
  s.TipoListado = TipoListado->Ve() == kSituacionModelos ? kSituacionModelos : kImportesPorPeriodo;
  s.Trimestre = Trimestre->Ve();
  return s;
}

void TF147::Barra1Funcion(int Funcion) {
  if (Funcion >= 1 && Funcion <= 5) ListarControl(Funcion);
}

bool TF147::ComprobarDatosListado() {
  if (DatosListadoCompletos(Seleccion())) return true;
  MensajeAviso(QStringLiteral("Faltan datos para comenzar listado"));
  return false;
}

namespace {

// The walk with its progress window: the company shown as code "." name;
// the companies left out are named at the end.
template <class F>
QList<TLineaControl> Recorrido(const F& Lectura) {
  TAplicacion* a = ObtenerAplicacion();
  QList<TLineaControl> lineas;
  if (!a) return lineas;
  QList<TOmision> omisiones;
  {
    const TVentanaProceso ventana(QStringLiteral("Leyendo datos del informe"), false);
    lineas = Lectura(*a, omisiones, [](const TEmpresaRegistro& e) {
      ActualizarMensajeProceso(e.Codigo + QLatin1Char('.') + e.Nombre);
    });
  }
  MostrarOmisiones(QStringLiteral("Contabilidades no incluidas en el listado"), omisiones);
  return lineas;
}

}  // namespace

QList<TLineaControl> TF147::LeerDatosControl() {
  const TSeleccionControl s = Seleccion();
  return Recorrido([&s](TAplicacion& a, QList<TOmision>& o, const auto& p) { return ::LeerDatosControl(a, s, o, p); });
}

QList<TLineaControl> TF147::LeerDatosControl130() {
  const TSeleccionControl s = Seleccion();
  return Recorrido(
      [&s](TAplicacion& a, QList<TOmision>& o, const auto& p) { return ::LeerDatosControl130(a, s, o, p); });
}

bool TF147::ListarControl(int Tipo) {
  if (!ComprobarDatosListado()) return false;
  const TSeleccionControl s = Seleccion();
  try {
    const QList<TLineaControl> lineas = s.Modelo == kControl130 ? LeerDatosControl130() : LeerDatosControl();
    const std::unique_ptr<TClientDataSet> tabla(TablaListadoModelos(lineas));
    TInforme* informe = s.TipoListado == kSituacionModelos ? Informe2 : Informe1;
    informe->Inicializar();
    informe->FicheroDataSet = tabla.get();
    informe->Fecha = FechaListadoRetenciones(Fecha->Valor().toInt());
    informe->Linea1 = s.Ejercicio;
    informe->Titulo = TituloControl(s.Modelo);
    if (s.TipoListado == kSituacionModelos) {
      informe->Linea2 = QStringLiteral("Trimestre ") + QString::number(s.Trimestre);
    } else {
      const QStringList titulos = TitulosImportesControl(s.Modelo);
      for (int c = 0; c < titulos.size(); ++c) informe->AsignarTitulo(2 + c, titulos.at(c));
      informe->TextoDobleCabecera = TextoDobleCabeceraControl();
    }
    if (Tipo == 5 || Tipo == 24) informe->EMail = ParametrosActual().EMail;
    // By company, its own line (partner 0) before its partners'.
    const bool listado = informe->Listar(Tipo, QStringLiteral("EMP,SOC"));
    informe->FicheroDataSet = nullptr;
    return listado;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return false;
  }
}
