// The differences benchmark: the open company and another company of the
// working size (100,000 entry lines each by default) holding the same
// postings but for one in a thousand, one cent apart, compared as screen
// 34 does it, beside the floor of one SQL pass reading both sides' rows in
// the comparison's order. Prints the time, the floor and the ratio. It
// measures; it judges nothing.
//
//   banco_diferencias [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/Asientos.h"
#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/DiferenciasContabilidades.h"
#include "accounting/EmpresaAdjunta.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/MensajesGuionados.h"

namespace {

constexpr int kSubcuentas = 600;

// Lineas entry lines of period 2015 on 600 subaccounts in file Base + 7,
// in one transaction; with Cambio, every thousandth line a cent more.
void Llenar(int Base, int Lineas, bool Cambio) {
  TransaccionAsiento guarda(Base == 0);
  VaciarFichero(Base + 7, TCadenaFiltro());
  TAccesoFichero lin;
  Exigir(AccesoFichero(Base + 7, lin), "No se encuentra el fichero de apuntes");
  const QString insercion =
      QStringLiteral("INSERT INTO %1 (EJE, SER, COD, LIN, FEC, CTA, DEB, HAB) VALUES ('2015', 'A', ?, ?, ?, ?, ?, ?)")
          .arg(lin.NombreSQL());
  for (int l = 0; l < Lineas; ++l) {
    const double importe = 10.0 + (l % 97) + (Cambio && l % 1000 == 0 ? 0.01 : 0.0);
    lin.ConexionSentencias()->Ejecutar(
        insercion, {l / 2 + 1, l % 2 + 1, 20150101 + (l / 2) % 28,
                    QStringLiteral("43%1").arg(l % kSubcuentas, 6, 10, QLatin1Char('0')), l % 2 ? 0.0 : importe,
                    l % 2 ? importe : 0.0});
  }
  guarda.Confirmar();
}

// The floor: both sides' rows read in the comparison's order, one
// statement each. The rows read.
int Suelo(int Fichero) {
  TAccesoFichero acceso;
  Exigir(AccesoFichero(Fichero, acceso), "No se encuentra el fichero de apuntes");
  const TResultadoSQL r = acceso.ConexionSentencias()->EjecutarLectura(
      QStringLiteral("SELECT SER, COD, FEC, CTA, DEB, HAB FROM %1 WHERE EJE = ? ORDER BY FEC, CTA, EJE, SER, COD, LIN")
          .arg(acceso.NombreSQL()),
      {QStringLiteral("2015")});
  return r.Filas.size();
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int lineas = argumentos.Bloques * 100;
    TInstalacionBanco instalacion(argumentos.MotorBD());
    TAplicacion& a = instalacion.Abrir({QStringLiteral("EMP2"), QStringLiteral("EMP1")});
    QElapsedTimer t;
    t.start();
    Llenar(0, lineas, false);
    {
      TEmpresaAdjunta otra(a, QStringLiteral("EMP2"), {7, 415});
      Exigir(otra.Abierta(), "No se encuentra la empresa");
      Llenar(8000, lineas, true);
    }
    std::printf("%s: dos empresas de %d apuntes creadas en %.1f s\n", qPrintable(argumentos.Motor), lineas,
                Segundos(t));

    TSeleccionDiferencias s;
    s.Periodo = QStringLiteral("2015");
    TEmpresaAdjunta otra(a, QStringLiteral("EMP2"), {7, 415});
    Exigir(otra.Abierta(), "No se encuentra la empresa");
    Mensajes().Limpiar();
    t.restart();
    QList<TDiferenciaApunte> filas;
    Exigir(BuscarDiferencias(QStringLiteral("EMP1"), QStringLiteral("EMP2"), s, filas),
           "La búsqueda no ha terminado");
    const double programa = Segundos(t);
    Exigir(filas.size() == 2 * ((lineas + 999) / 1000), "Las diferencias no son las esperadas");
    t.restart();
    const int leidas = Suelo(7) + Suelo(8007);
    const double suelo = Segundos(t);
    LineaBanco("Búsqueda de diferencias", programa, suelo, leidas,
               QStringLiteral("2 empresas de %1 apuntes, %2 diferencias").arg(lineas).arg(filas.size()));
  });
}
