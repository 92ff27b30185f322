// An entry refused at the last run the retry allows: another workstation
// changes and commits, at every run, a row the posting writes after it, so
// that the engine refuses the posting's write as an update conflict. The
// entry is refused after its last run, says that it was not posted with
// the engine's reason beneath, and leaves nothing written.

#include "ContabilizacionPrueba.h"
#include "data/TransaccionAsiento.h"

namespace contabilizacion_prueba {
namespace {

class AsientoRechazado : public Contabilizacion {
 protected:
  void TearDown() override {
    FijarIntentosAsiento(0);
    Contabilizacion::TearDown();
  }
};

TEST_P(AsientoRechazado, ElUltimoIntentoRechazadoDiceQueNoSeHaGrabadoYLaRazon) {
  struct Caso {
    int Intentos;
    // The refusal as the posting's own code raises it (ErrorBaseDatos)
    // rather than as the statement layer does.
    bool ComoErrorBaseDatos;
  };
  const QString cambio = QStringLiteral("UPDATE \"%1\" SET POR = POR WHERE COD = 1 AND NUM = 1").arg(Tabla(401));
  for (const Caso caso : {Caso{1, false}, Caso{3, false}, Caso{3, true}}) {
    SCOPED_TRACE(::testing::Message() << caso.Intentos << " runs, " << (caso.ComoErrorBaseDatos ? "ErrorBaseDatos" : "EDatabaseError"));
    FijarIntentosAsiento(caso.Intentos);
    int cambios = 0;
    QString mensaje;
    try {
      GrabarAsientoEntero(true, [&] {
        RegistroMaestro m = Cabecera(20150601, QStringLiteral("TR"));
        ASSERT_EQ(GrabarAsiento(true, m), 0) << m.TextoIncidencias.toStdString();
        GrabarApunte(true, m, Linea(m, 1, QStringLiteral("570000000"), 100, 0));
        // The other workstation's change, committed at once.
        bd->OtroPuesto()->Ejecutar(cambio);
        ++cambios;
        try {
          bd->Conexion()->Ejecutar(cambio);
        } catch (const EDatabaseError& e) {
          if (caso.ComoErrorBaseDatos) throw ErrorBaseDatos(e.Mensaje);
          throw;
        }
        GrabarApunte(true, m, Linea(m, 2, QStringLiteral("430000000"), 0, 100));
      });
    } catch (const ErrorPrograma& e) {
      mensaje = e.Mensaje();
    } catch (const EDatabaseError& e) {
      mensaje = e.Mensaje;
    }
    EXPECT_EQ(cambios, caso.Intentos);
    EXPECT_EQ(IntentosUltimoAsiento(), caso.Intentos);
    const QStringList lineas = mensaje.split('\n');
    ASSERT_GE(lineas.size(), 2) << mensaje.toStdString();
    EXPECT_EQ(lineas[0], "El asiento no se ha grabado: se ha deshecho toda la grabación") << mensaje.toStdString();
    EXPECT_TRUE(EsConflictoConcurrencia(lineas.mid(1).join('\n'))) << mensaje.toStdString();
    EXPECT_EQ(Cuenta(6), 0);
    EXPECT_EQ(Cuenta(7), 0);
  }
}

// A refusal that says both that the connection is gone and that it clashed
// (a deadlock whose connection made again was refused) is never run again
// as a clash against a server that is gone: the entry runs once, and the
// refusal goes on headed by the lost connection, saying that the entry
// was not written.
TEST_P(AsientoRechazado, UnaConexionPerdidaQueTambienChocaNoSeRepite) {
  const QString rechazo = QStringLiteral(
      "No hay conexión con la base de datos\ndeadlock\nupdate conflicts with concurrent update\n"
      "Error reading data from the connection");
  for (const bool comoErrorBaseDatos : {false, true}) {
    SCOPED_TRACE(comoErrorBaseDatos ? "ErrorBaseDatos" : "EDatabaseError");
    int pasadas = 0;
    QString mensaje;
    try {
      GrabarAsientoEntero(true, [&] {
        ++pasadas;
        if (comoErrorBaseDatos) throw ErrorBaseDatos(rechazo);
        throw EDatabaseError(rechazo);
      });
    } catch (const ErrorPrograma& e) {
      mensaje = e.Mensaje();
    } catch (const EDatabaseError& e) {
      mensaje = e.Mensaje;
    }
    EXPECT_EQ(pasadas, 1);
    // The refusal of an entry now says, beneath the heading, that the
    // entry was not written; the engine's reason follows as it was raised.
    EXPECT_EQ(mensaje.toStdString(),
              QString(rechazo)
                  .replace(QStringLiteral("datos\n"),
                           QStringLiteral("datos\nEl asiento no se ha grabado: se ha deshecho toda la grabación\n"))
                  .toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, AsientoRechazado, ::testing::Values(mbFirebird),
                         [](const auto&) { return std::string("Firebird"); });

}  // namespace
}  // namespace contabilizacion_prueba
