/*
 * Builds the shared frame of the annual summary screens and runs their outputs. The Crear methods
 * make the reports, bars, key fields, panels and table; ConectarResumen must follow them, because
 * it hands those objects to the bars and hangs the handlers on them. An output or draft reads the
 * key from the screen, saves through Barra1 and stops if the save is refused. QueGenerar is the
 * state shared with the handlers: it is nonzero while an output is being saved and made, and
 * FaltaFechaResumen uses it to tell that save from a plain one.
 */
#include "tax/withholding/FormularioResumen.h"

#include <QToolButton>

#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/Condiciones.h"
#include "listings/PanelBarra.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/ConexionBD.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"
#include "tax/PantallasModelos.h"
#include "tax/data/DeclaracionesInformativas.h"

void TFResumenModelo::CrearInformesResumen(int Modelo, int Fichero) {
  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = Fichero;
  Informe1->Nombre = QStringLiteral("Borrador modelo %1").arg(Modelo);
  Informe1->Titulo = Informe1->Nombre;
  Informe2 = new TInforme(this);
  Informe2->setObjectName(QStringLiteral("Informe2"));
  Informe2->Nombre = QStringLiteral("Errores producidos en el Modelo %1").arg(Modelo);
  Informe2->Titulo = Informe2->Nombre;
}

void TFResumenModelo::CrearBarrasResumen(int AnchoBarra) {
  auto* sitio = new QWidget(this);
  // The strip and the table share the top at 112. With AnchoBarra 40 the strip covers 4 to 44 and
  // CrearTablaResumen starts the table at 48, so a change to either left edge must keep that gap.
  sitio->setGeometry(4, 112, AnchoBarra, 190);
  Barra2 = new TBarra(this, sitio, {.Name = QStringLiteral("Barra2")});
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
}

void TFResumenModelo::CrearClaveResumen(const QString& ColumnaTipo, const QStringList& Opciones,
                                        const QString& ColumnaFecha, const QString& TituloFecha) {
  Ejercicio = CampoEjercicioModelo(this);
  TipoDeclaracion = CampoTipoDeclaracionModelo(this, 150, ColumnaTipo, Opciones);
  Fecha = CampoFechaEmisionModelo(this, 500, 40, false, ColumnaFecha, TituloFecha);
}

void TFResumenModelo::CrearPanelesResumen() {
  const TPanelesResumen paneles = PanelesResumenModelo(this);
  PanelBarra1 = paneles.Certificados;
  PanelBarra2 = paneles.Listado;
  PanelBarra3 = paneles.Fichero;
}

void TFResumenModelo::CrearTablaResumen(int Ancho, int AnchoBarra) {
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8 + AnchoBarra, .Top = 112,
                       .Width = Ancho - 24 - AnchoBarra, .Lineas = 8});
}

TEntrada* TFResumenModelo::CampoLinea(QWidget* Padre, PropiedadesEntrada p) {
  return CampoLineaModelo(this, Padre, 2, p);
}

// Nombre and Columna are read as Latin-1, so they must be plain ASCII; wording with accents
// belongs in Titulo, which is already a QString.
TEntrada* TFResumenModelo::TextoLinea(QWidget* Padre, const char* Nombre, const char* Columna, int Left, int Top,
                                      const QString& Titulo, int Esp, int Longitud, int Ancho, bool Obligatorio) {
  return CampoLinea(Padre, {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Field = QLatin1String(Columna),
                            .LongitudEdit = Longitud, .Mayusculas = true, .Obligatorio = Obligatorio,
                            .Titulo = Titulo, .TituloEsp = Esp, .EdicionWidth = Ancho});
}

// Both bars, the key fields, NIF, the detail key fields, Tabla1 and the three panels must exist by
// now, since their pointers are passed on or dereferenced here. Barra1 is applied before the line
// bar that hangs from it.
void TFResumenModelo::ConectarResumen(int Modelo, int Fichero, int FicheroLineas, TEntrada* Linea) {
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = Fichero,
                   .Botones = BotonesResumenModelo(Modelo),
                   .BarraRelacionada1 = Barra2,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = TipoDeclaracion,
                   .CampoFoco = NIF,
                   .Construir = true});
  AplicarBarraLineasModelo(Barra2, Barra1, FicheroLineas, Tabla1, EjercicioDetalle, TipoDetalle, Linea, NIF);

  // The lambdas call virtual methods, so each screen's own override runs.
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Barra1->OnAntesdeGrabar = [this](QObject*, bool& NoGrabar) { Barra1AntesdeGrabar(NoGrabar); };
  Barra1->OnComprobarListado = [this](QObject*, bool& SiListar) { Barra1ComprobarListado(SiListar); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  TipoDeclaracion->OnSalidaconCambio = [this](QObject*) { TipoDeclaracionSalidaconCambio(); };
  PanelBarra1->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra1Chequear(NoSeguir); };
  PanelBarra1->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra1BotonPulsado(Funcion); };
  PanelBarra2->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra2Chequear(NoSeguir); };
  PanelBarra2->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra2BotonPulsado(Funcion); };
  PanelBarra3->OnChequear = [this](QObject*, bool& NoSeguir) { PanelBarra3Chequear(NoSeguir); };
  PanelBarra3->OnBotonPulsado = [this](QObject*, int Funcion) { PanelBarra3BotonPulsado(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
}

void TFResumenModelo::GenerarSalidaResumen(int Salida, const std::function<void(const TPeticionResumen&)>& Generar) {
  // Fin puts QueGenerar back to 0 however the method ends, also on a refused save or an exception;
  // otherwise the next plain save would be taken for an output.
  QueGenerar = Salida;
  struct Fin {
    int& q;
    ~Fin() { q = 0; }
  } fin{QueGenerar};
  // The return's key and data as they are saved: the bar may start a new
  // record once it has written them.
  TPeticionResumen p;
  p.Ejercicio = Ejercicio->Valor().toInt();
  p.TipoDeclaracion = TipoDeclaracion->Valor().toInt();
  p.Fecha = Fecha->Valor().toInt();
  p.Anterior = Anterior->Text().trimmed();
  p.Salida = Salida;
  if (TAplicacion* a = ObtenerAplicacion()) p.Empresa = a->BDatos;
  // The output is made from the lines as committed, after the save.
  if (!Barra1->Grabacion()) return;
  AvisandoErrores([&] { Generar(p); });
}

// Shown from type 2 on, hidden for 1 or an empty type. Just the visibility changes: text already
// typed stays in the field.
void TFResumenModelo::TipoDeclaracionSalidaconCambio() { Anterior->setVisible(TipoDeclaracion->Valor().toInt() >= 2); }

// Catches ErrorPrograma alone; any other exception goes on to the caller.
void TFResumenModelo::AvisandoErrores(const std::function<void()>& Paso) {
  try {
    Paso();
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}

void TFResumenModelo::ReglasBotonesResumen(bool Sociedad) {
  const int ano = Ejercicio->Valor().toInt();
  // A button that the bar does not have is skipped. For a person, 2011 enables both buttons, 2012
  // leaves 5 off and 6 on, and 2013 turns both off.
  if (QToolButton* b = Barra1->Icono(5)) b->setEnabled(!Sociedad && ano <= 2011);
  if (QToolButton* b = Barra1->Icono(6)) b->setEnabled(!Sociedad && ano <= 2012);
  Barra1->SacarGraficoIcono(6, ano <= 2011 ? QStringLiteral("BAR6") : QStringLiteral("BAR4"));
}

// The old lines go even when Filas is empty, so a query with no rows leaves the detail empty
// instead of showing the previous lines.
void TFResumenModelo::PonerLineasResumen(const TResultadoSQL& Filas) {
  Barra1->BorrarTemporal(1);
  if (!Filas.Filas.isEmpty()) Barra1->AnadirLineasDetalle(1, Filas);
}

void TFResumenModelo::PrimeraLineaResumen() {
  if (TClientDataSet* d = Barra1->FicheroDetalle(1); d && d->Active()) d->First();
  Barra2->NuevoDetalle(false);
}

// True means stop. With QueGenerar at 0 it returns false at once, so a return can be saved without
// a date.
bool TFResumenModelo::FaltaFechaResumen(int Modelo) {
  if (QueGenerar == 0 || Fecha->Valor().toInt() != 0) return false;
  MensajeAviso(QStringLiteral("Falta indicar la fecha de emisión del modelo %1").arg(Modelo));
  Fecha->setFocus();
  return true;
}

// A NIF on screen answers by itself; the question appears when it is blank.
bool TFResumenModelo::CertificadosConfirmados() {
  return !NIF->Text().trimmed().isEmpty() ||
         Confirmar(QStringLiteral("Confirme que se desean imprimir todos los certificados de retenciones"), QString(),
                   true);
}

bool TFResumenModelo::ClaveCompletaResumen(bool Falta, const char* Para) {
  if (Falta)
    MensajeAviso(QStringLiteral("Debe indicar el ejercicio y la empresa para generar ") + QString::fromUtf8(Para));
  return !Falta;
}

// An empty year counts as 0 and is refused with the same message as one out of range.
bool TFResumenModelo::EjercicioGenerable(int AnoMaximo, const QString& Mensaje) {
  const int ano = Ejercicio->Valor().toInt();
  if (ano >= 2003 && ano <= AnoMaximo) return true;
  MensajeAviso(Mensaje);
  return false;
}

void TFResumenModelo::ListarBorradorResumen(int Funcion, const QString& ColumnaTipo,
                                            const std::function<std::pair<QString, QString>(int Ejercicio)>& Titular) {
  // Other functions leave here, before the save, so they have no effect on the return.
  if (Funcion < 21 || Funcion > 25) return;
  // Year and type are read before the save, because the bar may have moved to a new record
  // afterwards.
  const int ano = Ejercicio->Valor().toInt();
  const int tipo = TipoDeclaracion->Valor().toInt();
  if (!Barra1->Grabacion()) return;
  const auto [titulo, correo] = Titular(ano);
  Informe1->Inicializar();
  Informe1->Titulo = titulo;
  Informe1->Linea1 = TextoTipoDeclaracion(tipo);
  if (Funcion == 24) Informe1->EMail = correo;
  // The draft is limited to one return: for 2010 and type 1 the filter asks for ANO equal to 2010
  // and ColumnaTipo equal to 1.
  Informe1->Filtrado = TCadenaFiltro{Igual(QStringLiteral("ANO"), ano), Igual(ColumnaTipo, tipo)};
  try {
    Informe1->Listar(Funcion, QStringLiteral("LIN"));
  } catch (const std::exception& e) {
    MensajeAviso(QString::fromLocal8Bit(e.what()));
  }
}
