#include "analysis/data/CifrasAnalisis.h"

#include <memory>

#include "data/Consultas.h"
#include "statements/data/CalculoEstado.h"

namespace {

TMiembroEstado Miembro(int Tipo, bool Balance) {
  TMiembroEstado m;
  m.Pantalla = 200;
  m.Tipo = Tipo;
  m.Signo = Balance ? TSignoEstado::PorLado : TSignoEstado::HaberMenosDebe;
  m.TipoAsientoExcluido = Balance ? 5 : 4;
  m.ComprobacionBalance = Balance;
  m.AyudaCuentaNoAsignada = QStringLiteral("Puede configurar la cuenta en el botón F8");
  return m;
}

TSeleccionEstado Seleccion(const TPeriodoAnalisis& p, int DigitosPlan) {
  TSeleccionEstado s;
  s.Periodo = p.Codigo;
  s.FechaInicial = p.FechaInicial;
  s.FechaFinal = p.FechaFinal;
  s.Doble = 1;
  s.DigitosPlan = DigitosPlan;
  return s;
}

QList<TPeriodoAnalisis> LeerPeriodos(const TCadenaFiltro& Filtro, int Opciones, int Maximo) {
  QList<TPeriodoAnalisis> r;
  const TConsultaAbierta c(AbrirConsulta(20, QStringLiteral("FIN"), QStringLiteral("COD,INI,FIN"), Opciones, Filtro));
  if (!c) return r;
  for (c->First(); !c->Eof() && r.size() < Maximo; c->Next())
    r.append({c->FieldByName(QStringLiteral("COD"))->AsString().trimmed(),
              static_cast<int>(c->FieldByName(QStringLiteral("INI"))->AsInteger()),
              static_cast<int>(c->FieldByName(QStringLiteral("FIN"))->AsInteger())});
  return r;
}

}  // namespace

TCadenaFiltro CondicionPeriodosAnteriores(int FechaFinal) {
  TCadenaFiltro f;
  f << Menor(QStringLiteral("FIN"), FechaFinal) << MayorIgual(QStringLiteral("INI"), InicioAnalisisContable);
  return f;
}

QList<TPeriodoAnalisis> PeriodosAnalisis(const QString& Codigo) {
  QList<TPeriodoAnalisis> r = LeerPeriodos(TCadenaFiltro{Igual(QStringLiteral("COD"), Codigo)}, 0, 1);
  if (r.isEmpty()) return r;
  // Option 1: newest first.
  r << LeerPeriodos(CondicionPeriodosAnteriores(r.first().FechaFinal), 1, MaximoPeriodosAnalisis - 1);
  return r;
}

const TMiembroEstado& MiembroAnalisisBalance() {
  static const TMiembroEstado m = Miembro(14, true);
  return m;
}

const TMiembroEstado& MiembroAnalisisPerdidas() {
  static const TMiembroEstado m = Miembro(13, false);
  return m;
}

struct TCifrasAnalisis::TDatos {
  TCalculoEstado Balance{MiembroAnalisisBalance()};
  TCalculoEstado Perdidas{MiembroAnalisisPerdidas()};
};

TCifrasAnalisis::TCifrasAnalisis() : datos_(std::make_shared<TDatos>()) {}

void TCifrasAnalisis::AsignarCuentasBalance() { datos_->Balance.LeerDefinicionLibro(); }

void TCifrasAnalisis::AsignarCuentasPyG() { datos_->Perdidas.LeerDefinicionLibro(); }

void TCifrasAnalisis::FijarDefiniciones(const TDefinicionLibro& Balance, const TDefinicionLibro& Perdidas) {
  datos_->Balance.FijarDefinicion(Balance);
  datos_->Perdidas.FijarDefinicion(Perdidas);
}

bool TCifrasAnalisis::ChequearCuentasBalance(const TPeriodoAnalisis& p, int DigitosPlan) {
  return datos_->Balance.ComprobarCuentasAsignadas(Seleccion(p, DigitosPlan));
}

bool TCifrasAnalisis::ChequearCuentasPyG(const TPeriodoAnalisis& p, int DigitosPlan) {
  return datos_->Perdidas.ComprobarCuentasAsignadas(Seleccion(p, DigitosPlan));
}

QMap<int, double> TCifrasAnalisis::CalcularBalance(const TPeriodoAnalisis& p, int DigitosPlan) {
  return datos_->Balance.SumarSaldosActual(Seleccion(p, DigitosPlan));
}

QMap<int, double> TCifrasAnalisis::CalcularPyG(const TPeriodoAnalisis& p, int DigitosPlan) {
  return datos_->Perdidas.SumarSaldosActual(Seleccion(p, DigitosPlan));
}

QList<TCifrasPeriodo> TCifrasAnalisis::CalcularDatosContables(const QList<TPeriodoAnalisis>& Periodos,
                                                             int DigitosPlan,
                                                             const std::function<void(const QString&)>& Progreso) {
  QList<TCifrasPeriodo> r(Periodos.size());
  if (Periodos.isEmpty()) return r;
  const auto avisar = [&](const QString& Texto) {
    if (Progreso) Progreso(Texto);
  };
  if (ChequearCuentasBalance(Periodos.first(), DigitosPlan))
    for (int y = 0; y < Periodos.size(); ++y) {
      avisar(QStringLiteral("Calculando ..............  Calculando datos Balance Periodo Contable ") +
             Periodos.at(y).Codigo);
      r[y].Balance = CalcularBalance(Periodos.at(y), DigitosPlan);
    }
  if (ChequearCuentasPyG(Periodos.first(), DigitosPlan))
    for (int y = 0; y < Periodos.size(); ++y) {
      avisar(QStringLiteral("Calculando ..............  Calculando datos Pérdidas y Ganancias Periodo Contable ") +
             Periodos.at(y).Codigo);
      r[y].Perdidas = CalcularPyG(Periodos.at(y), DigitosPlan);
    }
  return r;
}
