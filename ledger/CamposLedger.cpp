#include "ledger/CamposLedger.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/CamposConsulta.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TEntrada* CampoTextoLedger(TFormulario* Pantalla, const QString& Nombre, const QString& Campo, int Longitud,
                           const QString& Titulo, int Top, bool Mayusculas, bool Obligatorio) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = Nombre, .Left = 10, .Top = Top, .Barra = 1, .Field = Campo, .LongitudEdit = Longitud,
                       .Mayusculas = Mayusculas, .Obligatorio = Obligatorio, .Titulo = Titulo, .TituloEsp = 80,
                       .EdicionWidth = Longitud <= 5 ? 60 : 300});
}

TTabla* GridLedger(TFormulario* Pantalla, int Top, int Ancho, const QList<TColumna>& Columnas) {
  auto* t = new TTabla(Pantalla, Pantalla,
                       {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = Top, .Width = Ancho, .Lineas = 12});
  t->setColumns(Columnas);
  return t;
}

TInforme* InformeLedger(TFormulario* Pantalla, int Fichero, const QString& Titulo, const QStringList& Cabecera,
                        TBarra* Barra, const QString& Nombre) {
  auto* i = new TInforme(Pantalla);
  i->setObjectName(Nombre);
  i->Fichero = Fichero;
  i->Titulo = Titulo;
  i->Cabecera = Cabecera;
  if (Barra) new TListadoLedger(Barra, i);
  return i;
}

TEntradaConsulta* CampoGrupoAnalitica(TFormulario* Pantalla, int Barra, int Top) {
  return new TEntradaConsulta(Pantalla, Pantalla,
                              {.Name = QStringLiteral("Grupo"),
                               .Left = 10,
                               .Top = Top,
                               .Barra = Barra,
                               .Field = QStringLiteral("GRU"),
                               .TipodeBarra = Barra == 1 ? Maestro : Detalle,
                               .Obligatorio = true,
                               .FicheroSalida = 443,
                               .CampoEntrada1 = QStringLiteral("COD"),
                               .CampoSalida1 = QStringLiteral("NOM"),
                               .CamposGrid = QStringLiteral("COD(50/Código),NOM(300/Descripción)"),
                               .Mayusculas = true,
                               .LongitudEdit = 3,
                               .Titulo = QStringLiteral("Grupo Explotación"),
                               .TituloEsp = 110});
}

TEntradaConsulta* CampoPeriodoContableLedger(TFormulario* Pantalla, int Barra, int Left, int Top, int TituloEsp) {
  return CampoPeriodo(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Periodo"),
                       .Left = Left,
                       .Top = Top,
                       .Barra = Barra,
                       .Field = Barra != 0 ? QStringLiteral("COD") : QString(),
                       .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(250/Descripción)"),
                       .Titulo = QStringLiteral("Periodo contable"),
                       .TituloEsp = TituloEsp});
}

TCampoFicheroLedger CampoFicheroQ43Ledger(TFormulario* Pantalla, int Left, int Top, int Ancho, int LeftBoton) {
  TCampoFicheroLedger c;
  c.NombreFichero = new TEntrada(Pantalla, Pantalla,
                                 {.Name = QStringLiteral("NombreFichero"), .Left = Left, .Top = Top,
                                  .LongitudEdit = 250, .Titulo = QStringLiteral("Fichero Q43"), .TituloEsp = 80,
                                  .EdicionWidth = Ancho, .NoGrabar = true});
  c.BotonAbrir = new QToolButton(Pantalla);
  c.BotonAbrir->setObjectName(QStringLiteral("BotonAbrir"));
  c.BotonAbrir->setText(QStringLiteral("..."));
  c.BotonAbrir->setGeometry(LeftBoton, Top, 24, 22);
  c.BotonAbrir->setFocusPolicy(Qt::NoFocus);
  return c;
}

TEntradaConsulta* CampoPeriodoGrupoLedger(TFormulario* Pantalla, QWidget* Padre, const QString& Nombre, int Barra,
                                          int Left, int Top, const QString& Titulo, int TituloEsp) {
  return CampoPeriodo(Pantalla, Padre,
                      {.Name = Nombre,
                       .Left = Left,
                       .Top = Top,
                       .Barra = Barra,
                       .Titulo = Titulo,
                       .TituloEsp = TituloEsp,
                       .WidthEntrada = 60,
                       .WidthSalida = 250});
}

void ExpandirSubcuentaLedger(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  if (texto.isEmpty()) return;
  try {
    Campo->setText(ExpandirCuenta(texto, ParametrosActual().DigitosPlan));
  } catch (const ErrorConversion&) {
  }
}

void ExpandirSubcuentaCortaLedger(TEntradaConsulta* Campo) {
  const QString texto = Campo->Text().trimmed();
  const int digitos = ParametrosActual().DigitosPlan;
  if (texto.isEmpty() || digitos <= 0 || texto.size() == digitos) return;
  try {
    Campo->setText(ExpandirCuenta(texto, digitos));
  } catch (const ErrorConversion&) {
    // Not a number: looked up as typed.
  }
}

TEntradaConsulta* CampoSerieLedger(TFormulario* Pantalla, QWidget* Padre, PropiedadesEntradaConsulta p) {
  return CampoCodigoNombre(Pantalla, Padre, p, 4, QStringLiteral("COD"), QStringLiteral("NOM"), 5,
                           QStringLiteral("COD(60/Serie),NOM(250/Descripción)"));
}

TEntradaConsulta* CampoEjercicioLedger(TFormulario* Pantalla, int Barra, int Left, int Top, int TituloEsp) {
  auto* c = CampoPeriodo(Pantalla, Pantalla,
                         {.Name = QStringLiteral("Periodo"),
                          .Left = Left,
                          .Top = Top,
                          .Barra = Barra,
                          .Titulo = QStringLiteral("Ejercicio"),
                          .TituloEsp = TituloEsp});
  c->setToolTip(QStringLiteral("Periodo contable"));
  return c;
}

TEntradaConsulta* CampoProveedorLedger(TFormulario* Pantalla, int Left, int Top) {
  auto* c = new TEntradaConsulta(Pantalla, Pantalla,
                                 {.Name = QStringLiteral("SubcuentaProveedor"),
                                  .Left = Left,
                                  .Top = Top,
                                  .FicheroSalida = 415,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(120/Subcuenta),NOM(400/Nombre)"),
                                  .SQLGrid = TCadenaFiltro("TIP=2"_sql),
                                  .FichaAcceso = 152,
                                  .Caracteres = QStringLiteral("0123456789"),
                                  .LongitudEdit = 12,
                                  .Titulo = QStringLiteral("Proveedor"),
                                  .TituloEsp = 90});
  auto expandir = [c](QObject*) { ExpandirSubcuentaCortaLedger(c); };
  c->OnAntesdeLeer = expandir;
  c->OnExit = expandir;
  return c;
}

TEntrada* CampoSeleccionLedger(TFormulario* Pantalla, const char* Nombre, const char* Titulo, int Left, int Top,
                               TEntradaTipo Tipo) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Tipo = Tipo, .LongitudEdit = 9,
                       .Titulo = QString::fromUtf8(Titulo), .TituloEsp = 90, .EdicionWidth = 90});
}

TEntrada* OcultoLineasLedger(TFormulario* Pantalla, const char* Nombre, const char* Campo, TEntradaTipo Tipo) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QString::fromLatin1(Nombre), .Barra = 2, .TipodeBarra = Detalle,
                       .Field = QString::fromLatin1(Campo), .Tipo = Tipo, .Visible = false});
}

TBarra* BarraLineasLedger(TFormulario* Pantalla, int Left, int Top, int Ancho, int Alto) {
  auto* sitio = new QWidget(Pantalla);
  sitio->setGeometry(Left, Top, Ancho, Alto);
  return new TBarra(Pantalla, sitio, {.Name = QStringLiteral("Barra2")});
}

void AplicarBarraLineasLedger(TBarra* Barra2, TBarra* Barra1, TTabla* Tabla, PropiedadesBarra p) {
  p.Name = QStringLiteral("Barra2");
  if (p.Botones.isEmpty())
    p.Botones = BotonesDetalleLedger(QStringLiteral("Borrar línea"), QStringLiteral("Nueva línea"));
  p.TipoBarra = Detalle1;
  p.BarraRelacionada1 = Barra1;
  p.Grid = Tabla;
  p.Ultimo = true;
  p.Construir = true;
  Barra2->Aplicar(p);
}

TEntradaConsulta* CampoEjercicioBancoLedger(TFormulario* Pantalla, int Barra, int Left, int Top, const QString& Titulo,
                                            int TituloEsp, int WidthSalida) {
  return CampoPeriodo(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Ejercicio"),
                       .Left = Left,
                       .Top = Top,
                       .Barra = Barra,
                       .Field = Barra != 0 ? QStringLiteral("EJE") : QString(),
                       .CamposGrid = QStringLiteral("COD(60/Periodo),NOM(250/Descripción)"),
                       .Titulo = Titulo,
                       .TituloEsp = TituloEsp,
                       .WidthEntrada = 60,
                       .WidthSalida = WidthSalida});
}

TEntradaConsulta* CampoBancoLedger(TFormulario* Pantalla, PropiedadesEntradaConsulta p) {
  p.FicheroSalida = 5;
  p.CampoEntrada1 = QStringLiteral("COD");
  p.CampoSalida1 = QStringLiteral("NOM");
  p.CamposGrid = QStringLiteral("COD(92),NOM");
  p.SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), 4)};
  p.CampoSubcuenta = true;
  p.Caracteres = QStringLiteral("0123456789");
  p.LongitudEdit = 12;
  return new TEntradaConsulta(Pantalla, Pantalla, p);
}

void PeriodoBancoLedger(TEntradaConsulta* Subcuenta, TBarra* Barra, int& Desde, int& Hasta, int& FicheroSubcuentas) {
  Desde = PeriodoActual().FechaInicial;
  Hasta = PeriodoActual().FechaFinal;
  FicheroSubcuentas = PeriodoActual().AnoInicial > 2007 ? 415 : 5;
  Subcuenta->FicheroSalida = FicheroSubcuentas;
  Barra->CambiarCamposSubcuenta(FicheroSubcuentas);
}

void AvisoResolucion1024() {
  if (TAplicacion* a = ObtenerAplicacion(); a && !a->Tamano1024)
    MensajeAviso(QStringLiteral("Para trabajar correctamente en esta pantalla es necesaria una"),
                 QStringLiteral("resolución de al menos 1024 x 768"));
}

void CerrarTemporalLedger(TClientDataSet*& Fichero, int& Numero) {
  if (!Fichero) return;
  if (TAplicacion* a = ObtenerAplicacion(); a && Numero != 0)
    a->CerrarFicheroClientDataSet(Fichero, Numero);
  else
    delete Fichero;
  Fichero = nullptr;
  Numero = 0;
}

void CierreConTemporalLedger(TFormulario* Pantalla, TClientDataSet*& Fichero, int& Numero) {
  Pantalla->OnClose = [&Fichero, &Numero](QObject* Sender, TCloseAction& Action) {
    ConfirmarCierreVentana(Sender, Action);
    if (Action == caFree) CerrarTemporalLedger(Fichero, Numero);
  };
}

TEntrada* CampoLineaTemporalLedger(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Linea"), .Barra = 1, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                       .Visible = false});
}

TEntrada* CampoMarcaTemporalLedger(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Incluir"), .Barra = 1, .Field = QStringLiteral("INCLU"),
                       .LongitudEdit = 1, .Visible = false});
}

void AplicarBarraTemporalLedger(TBarra* Barra1, const QStringList& Botones, TTabla* Tabla, TEntrada* Linea,
                                TControlDatos* CampoFoco, TClientDataSet* Fichero, int& Numero) {
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = Botones,
                   .Grid = Tabla,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = CampoFoco,
                   .Construir = true});
  Barra1->AsignarTemporalaBarra(Fichero, Numero);
}

void CambiarMarcaTemporalLedger(TClientDataSet* Fichero, int Lin, TEntrada* Incluir, TBarra* Barra) {
  if (Lin <= 0 || !BuscarClaveConsulta(Fichero, QString::number(Lin))) return;
  const bool marcado = Fichero->FieldByName(QStringLiteral("INCLU"))->AsString().trimmed() == QLatin1String("*");
  ModificarCampos(Fichero, QString::number(Lin), QStringLiteral("INCLU"), marcado ? QString() : QStringLiteral("*"));
  Incluir->setText(marcado ? QString() : QStringLiteral("*"));
  Barra->ActualizarGrid();
}

void InvertirMarcasTemporalLedger(TClientDataSet* Fichero, const QString& Titulo, TBarra* Barra) {
  const TVentanaProceso ventana(Titulo, false);
  QList<QPair<int, bool>> filas;
  for (Fichero->First(); !Fichero->Eof(); Fichero->Next())
    filas << qMakePair(static_cast<int>(Fichero->FieldByName(QStringLiteral("LIN"))->AsInteger()),
                       Fichero->FieldByName(QStringLiteral("INCLU"))->AsString().trimmed() == QLatin1String("*"));
  for (const auto& [lin, marcado] : filas)
    ModificarCampos(Fichero, QString::number(lin), QStringLiteral("INCLU"), marcado ? QString() : QStringLiteral("*"));
  Barra->ActualizarGrid();
}

void AnadirFila(QBoxLayout* Disposicion, QWidget* Campo) {
  Campo->setMinimumHeight(Campo->height());
  Disposicion->addWidget(Campo);
}

TEntrada* CasillaLedger(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo, int Left,
                        int Top, int TituloEsp) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1, .TipoEntrada = TeCheck,
                       .Titulo = Titulo, .TituloEsp = TituloEsp});
}

TEntrada* OpcionesLedger(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                         const QStringList& Items, int Left, int Top, int TituloEsp) {
  return new TEntrada(Pantalla, Padre,
                      {.Name = QLatin1String(Nombre), .Left = Left, .Top = Top, .Barra = 1,
                       .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = Titulo, .TituloEsp = TituloEsp,
                       .Items = Items});
}

QGroupBox* GrupoLedger(QWidget* Padre, const char* Nombre, const QString& Titulo, int Left, int Top, int Ancho,
                       int Alto) {
  auto* g = new QGroupBox(Titulo, Padre);
  g->setObjectName(QLatin1String(Nombre));
  g->setGeometry(Left, Top, Ancho, Alto);
  return g;
}

bool CasillaMarcada(const TEntrada* Casilla) { return Casilla->Text().trimmed() == QLatin1String("*"); }

bool LeerConProcesoLedger(const QString& Titulo, const std::function<void()>& Leer, bool Cancelar) {
  AbrirMensajeProceso(Titulo, Cancelar);
  try {
    Leer();
  } catch (const ErrorPrograma& e) {
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
    return false;
  }
  CerrarMensajeProceso();
  return true;
}
