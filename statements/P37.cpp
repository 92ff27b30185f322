#include "statements/P37.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "recordbar/EntradaConsulta.h"
#include "statements/data/PerdidasGananciasOficial1990.h"

namespace {

const QString kInforme = QStringLiteral("PerdidasGanancias");

TTextosOficial1990 Textos() {
  return {.Pantalla = 37, .Titulo = QStringLiteral("Pérdidas y Ganancias Oficial"),
          .TituloFecha = QStringLiteral("    A la fecha"), .TituloTipo = QStringLiteral("Tipo de listado"),
          .SinTipo = QStringLiteral("------------"),
          .TextoCalculo = QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias"),
          .TextoAsignando = QStringLiteral("Asignando cuentas de Pérdidas y Ganancias"),
          .PlantillaNoEncontrada = QStringLiteral("de la cuenta de Pérdidas y Ganancias"), .Formulas = true,
          .ConservarAnterior = true};
}

}  // namespace

TF37::TF37(QWidget* Propietario)
    : TFEstadoOficial1990(Textos(), MiembroPerdidasGananciasOficial1990(), Propietario) {}

QString TF37::FicheroPersonalizado() const { return ParametrosActual().FicheroPyGPersonalizado; }

void TF37::ListarModelo(int Funcion) {
  const TAplicacion* a = ObtenerAplicacion();
  TCabeceraPyG1990 c;
  c.FechaFinal = FechaFinal->Valor().toInt();
  c.FechaListado = Fechalistado->Valor().toInt();
  c.Periodo = Periodo->Valor().toString().trimmed();
  c.EjercicioAnterior = EjercicioAnterior;
  if (a) {
    c.Empresa = a->Empresa;
    c.Cif = a->Cif;
  }
  QList<TPaginaMaquetada> pagina;
  {
    TVentanaProceso proceso(QStringLiteral("Calculando Cuenta de Pérdidas y Ganancias Oficial"), false);
    ProcesarInformeRave(0, QStringLiteral("PYG1990,") + kInforme, QString());
    TProyectoInforme* proyecto = ProyectoRaveActual();
    TInformeDefinido* informe = proyecto ? proyecto->Informe(kInforme) : nullptr;
    if (!informe) return;
    ProcesarInformeRave(7, QStringLiteral("Campo"), QString());
    const QMap<QString, QString> textos = TextosPyG1990(c, Actual, Anterior, TRedondeoEstado());
    for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(1, it.key(), it.value());
    pagina = MaquetarInforme(*informe);
    ReiniciarInformesRave();
  }
  if (Funcion == 1) {
    Previsualizar({pagina});
    return;
  }
  TOpcionesImpresion opciones;
  if (a) opciones.Impresora = a->IGrafica;
  ImprimirPaginas(pagina, opciones);
}
