/*
 * Fills and reads the head fields of the statement screens and keeps the application's period and
 * currency in step with them. Two pieces of shared state are written here: the current period,
 * through LeerPeriodo, and the application's Moneda. LeerPeriodoMoneda changes them in that order,
 * since the currency comes from the period just read. TFormularioEstado1990 repeats the pair when
 * its window becomes active again, because another screen may have changed both meanwhile.
 */
#include "statements/Cabecera1990.h"

#include <QEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "platform/rtl/Reloj.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/CalculoEstado.h"
#include "statements/CampoPeriodoEstado.h"

bool MonedaEstado1990(int Moneda) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return false;
  if (Moneda == 1) a->Moneda = MoPesetas;
  else if (Moneda == 0 || Moneda == 2) a->Moneda = MoEuros;
  else return false;
  return true;
}

bool LeerPeriodoEstado1990(const QString& Codigo) {
  const QString codigo = Codigo.trimmed();
  // The blank test comes first, so a code of spaces trims to nothing and never reaches
  // LeerPeriodo.
  return !codigo.isEmpty() && LeerPeriodo(codigo);
}

void PonerCabecera1990(TEntradaConsulta* Periodo, TEntrada* FechaFinal, TEntrada* Doble, TEntrada* Fechalistado) {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Periodo->setValor(p.PeriodoDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  // Set even where the field is hidden, because SeleccionEstado1990 reads Doble without looking at
  // its visibility.
  Doble->setValor(1);
  Fechalistado->setValor(FechaHoy());
}

TSeleccionEstado SeleccionEstado1990(const TEntradaConsulta* Periodo, int FechaInicial, const TEntrada* FechaFinal,
                                     const TEntrada* Doble) {
  TSeleccionEstado s;
  s.Periodo = Periodo->Valor().toString().trimmed();
  s.FechaInicial = FechaInicial;
  // toInt() turns a value that is no number into 0, here and for Doble.
  s.FechaFinal = FechaFinal->Valor().toInt();
  s.Doble = Doble->Valor().toInt();
  s.DigitosPlan = ParametrosActual().DigitosPlan;
  return s;
}

TFormularioEstado1990::TFormularioEstado1990(QWidget* Propietario, const QString& Nombre, const QString& Titulo,
                                             int Tag, int Ancho, int Alto, int TituloPeriodo)
    : TFormulario(Propietario) {
  setObjectName(Nombre);
  setWindowTitle(Titulo);
  setTag(Tag);
  resize(Ancho, Alto);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CrearPeriodoEstado(this, QStringLiteral("Ejercicio"), TituloPeriodo);
}

TEntrada* TFormularioEstado1990::CrearFechalistado(int Left, int Top, int TituloEsp) {
  return new TEntrada(this, this,
                      {.Name = QStringLiteral("Fechalistado"), .Left = Left, .Top = Top, .Barra = 1, .Tipo = Fecha,
                       .Titulo = QStringLiteral("Fecha listado"), .TituloEsp = TituloEsp});
}

TEntrada* TFormularioEstado1990::CrearDoble(int Left, int Top) {
  return new TEntrada(this, this,
                      {.Name = QStringLiteral("Doble"), .Left = Left, .Top = Top, .Barra = 1, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = QString(), .TituloEsp = 0,
                       .Items = {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}});
}

bool TFormularioEstado1990::event(QEvent* Evento) {
  // Taken before the base class handles the event, so the test below sees the state from before it
  // and not one the base handler has just changed.
  const bool activada = Activada();
  const bool r = TFormulario::event(Evento);
  if (Evento->type() == QEvent::WindowActivate && activada) LeerPeriodoMoneda(Periodo->Valor().toString());
  return r;
}

bool TFormularioEstado1990::LeerPeriodoMoneda(const QString& Codigo) {
  if (!LeerPeriodoEstado1990(Codigo)) return false;
  SeguirMonedaPeriodo(PeriodoActual().Moneda);
  return true;
}

void TFormularioEstado1990::SeguirMonedaPeriodo(int Moneda) { MonedaEstado1990(Moneda); }
