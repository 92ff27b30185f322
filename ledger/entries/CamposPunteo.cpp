#include "ledger/entries/CamposPunteo.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/PlanCuentas.h"
#include "accounting/Punteo.h"
#include "accounting/RegistrosContables.h"
#include "app/Aplicacion.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"

TEntrada* EjercicioPunteo(TFormulario* Pantalla) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Ejercicio"), .LongitudEdit = 5, .Mayusculas = true,
                       .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 110});
}

TEntrada* VisualizarPunteo(TFormulario* Pantalla, const QStringList& Items) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QStringLiteral("Visualizar"), .TipoEntrada = TeOpciones, .Tipo = Entero,
                       .Titulo = QStringLiteral("Visualizar"), .TituloEsp = 110, .Items = Items});
}

TEntradaConsulta* SubcuentaPunteo(TFormulario* Pantalla) {
  auto* s = new TEntradaConsulta(Pantalla, Pantalla,
                                 {.Name = QStringLiteral("Subcuenta"),
                                  .Barra = 1,
                                  .NoGrabar = true,
                                  .FicheroSalida = 5,
                                  .CampoEntrada1 = QStringLiteral("COD"),
                                  .CampoSalida1 = QStringLiteral("NOM"),
                                  .CamposGrid = QStringLiteral("COD(100/Subcuenta),NOM(300/Descripción)"),
                                  .MensajeError = QStringLiteral("Subcuenta"),
                                  .CampoSubcuenta = true,
                                  .Caracteres = QStringLiteral("0123456789"),
                                  .LongitudEdit = 12,
                                  .Titulo = QStringLiteral("Subcuenta Inicial"),
                                  .TituloEsp = 110,
                                  .WidthEntrada = 100});
  s->OnAntesdeLeer = [s](QObject*) {
    const QString t = s->Text().trimmed();
    const int digitos = ParametrosActual().DigitosPlan;
    if (!t.isEmpty() && digitos > 0 && t.size() != digitos) s->setText(ExpandirCuenta(t, digitos));
  };
  return s;
}

TEntrada* OcultoPunteo(TFormulario* Pantalla, const char* Nombre, const char* Campo, TEntradaTipo Tipo) {
  return new TEntrada(Pantalla, Pantalla,
                      {.Name = QString::fromLatin1(Nombre), .Barra = 1, .Field = QString::fromLatin1(Campo),
                       .Tipo = Tipo, .LongitudEdit = 12, .Visible = false});
}

TClientDataSet* BarraPunteo(TBarra* Barra, const QStringList& Botones, TTabla* Tabla, TEntrada* Linea,
                            TEntrada* Visualizar, int& NumFicheroTemporal) {
  TClientDataSet* fichero = CrearTablaPunteo();
  if (TAplicacion* a = ObtenerAplicacion()) Barra->setAplicacion(a);
  Barra->Aplicar({.Name = QStringLiteral("Barra1"),
                  .Botones = Botones,
                  .Grid = Tabla,
                  .CampoClavePrimera = Linea,
                  .CampoFoco = Visualizar,
                  .Construir = true});
  Barra->AsignarTemporalaBarra(fichero, NumFicheroTemporal);
  return fichero;
}

void RefrescarPunteo(TBarra* Barra, TTabla* Tabla) {
  Barra->ActualizarGrid();
  Tabla->Refrescar();
  // The grid lays itself out again.
  Tabla->resize(Tabla->width(), Tabla->height() + 1);
  Tabla->resize(Tabla->width(), Tabla->height() - 1);
}

void AplicarEjercicioPunteo(TBarra* Barra, int& FicheroSubcuentas, int& IniciodelPeriodo, int& FinaldelPeriodo) {
  FicheroSubcuentas = FicheroSubcuentasPeriodo(PeriodoActual().AnoInicial);
  IniciodelPeriodo = PeriodoActual().FechaInicial;
  FinaldelPeriodo = PeriodoActual().FechaFinal;
  Barra->CambiarCamposSubcuenta(FicheroSubcuentas);
}

void EnlazarSubcuentaPunteo(TBarra* Barra, TEntradaConsulta* Subcuenta, TEntrada* Visualizar,
                            QString& SubcuentaAuxiliar, std::function<void()> Recargar) {
  QString* auxiliar = &SubcuentaAuxiliar;
  Barra->OnDespuesdeGrabar = [Subcuenta, auxiliar](QObject*) { Subcuenta->setText(*auxiliar); };
  Subcuenta->OnExit = [Subcuenta, auxiliar](QObject*) { *auxiliar = Subcuenta->Text().trimmed(); };
  Subcuenta->OnSalidaconCambio = [Subcuenta, Visualizar, auxiliar, Recargar](QObject*) {
    *auxiliar = Subcuenta->Text().trimmed();
    Visualizar->setValor(vpNoPunteados);
    Recargar();
  };
}

bool DatosPunteo(const TEntrada* Ejercicio, const TEntradaConsulta* Subcuenta, const TEntrada* Visualizar) {
  return !Ejercicio->Text().trimmed().isEmpty() && !Subcuenta->Text().trimmed().isEmpty() &&
         Visualizar->Valor().toInt() != 0;
}

bool ReleerEjercicioPunteo(const TEntrada* Ejercicio) {
  return !Ejercicio->Text().trimmed().isEmpty() && LeerPeriodo(Ejercicio->Text().trimmed());
}

