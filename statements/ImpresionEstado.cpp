#include "statements/ImpresionEstado.h"

#include <QStringList>

#include "accounting/ParametrosEmpresa.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"

bool ComprobarPaqueteEstado(const QString& Descarga) {
  if (ComprobarDescarga(Descarga)) return true;
  MensajeAviso(QStringLiteral("Faltan ficheros auxiliares para listar el modelo"),
               QStringLiteral("Debe estar conectado a Internet para descargarlos"));
  return false;
}

void EmpresaPaginaEstado() {
  const TParametrosActual& p = ParametrosActual();
  const QStringList nombre = DividirTexto(p.Nombre, 25, 2);
  ProcesarInformeRave(1, QStringLiteral("EtiNif"), p.CIF);
  ProcesarInformeRave(1, QStringLiteral("EtiNombre1"), nombre.value(0));
  ProcesarInformeRave(1, QStringLiteral("EtiNombre2"), nombre.value(1));
}

void SalidaInformeEstado(int Formato, const QString& Informe, const QString& Documento, const QString& Asunto) {
  switch (Formato) {
    case 2: ProcesarInformeRave(3, Informe, QString()); break;
    case 3: ProcesarInformeRave(4, Informe, QString()); break;
    case 4: {
      TDatosCorreoInforme d;
      d.Informe = Informe;
      d.Documento = Documento;
      d.Asunto = Asunto;
      d.Direccion = ParametrosActual().EMail;
      d.Dialogo = true;
      EnviarInformeRaveCorreo(d);
      break;
    }
    default: break;
  }
}
