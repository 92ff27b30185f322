#include "statements/P38.h"

#include "accounting/ParametrosEmpresa.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "app/InformesRave.h"
#include "app/SalidasInformes.h"
#include "controls/Entrada.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "statements/data/BalanceOficial1990.h"

namespace {

const QString kInforme = QStringLiteral("Balance");

TTextosOficial1990 Textos() {
  return {.Pantalla = 38, .Titulo = QStringLiteral("Balance de Situación Oficial"),
          .TituloFecha = QStringLiteral("A la fecha"), .TituloTipo = QStringLiteral("Tipo de balance"),
          .SinTipo = QStringLiteral("---------"), .TextoCalculo = QStringLiteral("Calculando Balance de Situación"),
          .TextoAsignando = QStringLiteral("Asignando cuentas del Balance de Situación"),
          .PlantillaNoEncontrada = QStringLiteral("del Balance de situación")};
}

}  // namespace

TF38::TF38(QWidget* Propietario) : TFEstadoOficial1990(Textos(), MiembroBalanceOficial1990(), Propietario) {}

QString TF38::FicheroPersonalizado() const { return ParametrosActual().FicheroBalancePersonalizado; }

void TF38::ListarModelo(int Funcion) {
  const TAplicacion* a = ObtenerAplicacion();
  TCabeceraBalance1990 c;
  c.FechaFinal = FechaFinal->Valor().toInt();
  c.FechaListado = Fechalistado->Valor().toInt();
  c.AnoActual = AnoActual;
  c.AnoAnterior = AnoAnterior;
  c.ConAnterior = !EjercicioAnterior.isEmpty();
  if (a) {
    c.Empresa = a->Empresa;
    c.Cif = a->Cif;
  }
  const TRedondeoEstado redondeo;
  QList<QList<TPaginaMaquetada>> paginas;
  {
    TVentanaProceso proceso(QStringLiteral("Calculando Balance de Situación Oficial"), false);
    for (int pagina = 1; pagina <= 2; ++pagina) {
      // Page 1 loads the definition afresh; page 2 goes on in it.
      ProcesarInformeRave(0, QStringLiteral("BALANCE1990,") + kInforme,
                          pagina == 1 ? QString() : QStringLiteral("Pagina2"));
      TProyectoInforme* proyecto = ProyectoRaveActual();
      TInformeDefinido* informe = proyecto ? proyecto->Informe(kInforme) : nullptr;
      if (!informe) return;
      ProcesarInformeRave(7, QStringLiteral("Campo"), QString());
      const QMap<QString, QString> textos = TextosPagina1990(pagina, c, Actual, Anterior, redondeo);
      for (auto it = textos.cbegin(); it != textos.cend(); ++it) ProcesarInformeRave(1, it.key(), it.value());
      TInformeDefinido hoja = *informe;
      hoja.PonerPaginas({QStringLiteral("Pagina%1").arg(pagina)});
      paginas << MaquetarInforme(hoja);
    }
    ReiniciarInformesRave();
  }
  if (Funcion == 1) {
    Previsualizar(paginas);
    return;
  }
  // The workstation's graphic printer: page 1, then page 2, each a job of
  // its own.
  TOpcionesImpresion opciones;
  if (a) opciones.Impresora = a->IGrafica;
  for (const QList<TPaginaMaquetada>& p : paginas) ImprimirPaginas(p, opciones);
}
