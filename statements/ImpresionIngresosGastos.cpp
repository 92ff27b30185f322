#include "statements/ImpresionIngresosGastos.h"

#include <QStringList>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/Descargas.h"
#include "app/InformesRave.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "statements/ImpresionEstado.h"

bool ListarIngresosGastos(const TListadoIngresosGastos& l) {
  if (!l.Miembro) return false;
  if (!ComprobarPaqueteEstado(l.Descarga)) return false;
  const QString informe = QStringLiteral("PatNet01");
  const TAplicacion* a = ObtenerAplicacion();
  {
    const TVentanaProceso proceso(QStringLiteral("Generando documento"), false);
    ProcesarInformeRave(0, l.Descarga + QStringLiteral(",") + informe, QString());
    ProcesarInformeRave(2, QStringLiteral("Fondo"), (a ? a->DiscoPrograma + a->RutaRaiz : QString()) + l.Carpeta + l.Fondo);
    ProcesarInformeRave(7, QStringLiteral("Eti"), QString());
    EmpresaPaginaEstado();
    const QMap<QString, QString> textos =
        TextosIngresosGastos(*l.Miembro, l.Actual, l.Anterior, l.Notas, l.Ano, l.AnoAnterior);
    for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(1, it.key(), it.value());
  }
  SalidaInformeEstado(l.Formato, informe, l.NombreCorreo, l.AsuntoCorreo);
  return true;
}
