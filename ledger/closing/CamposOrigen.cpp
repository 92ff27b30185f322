#include "ledger/closing/CamposOrigen.h"

#include "accounting/EmpresaOrigen.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"

TEntradaConsulta* CampoEmpresaOrigen(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                     int Left, int Top, int TituloEsp, const QString& Columnas) {
  return new TEntradaConsulta(Pantalla, Padre,
                              {.Name = QString::fromLatin1(Nombre),
                               .Left = Left,
                               .Top = Top,
                               .FicheroSalida = 921,
                               .CampoEntrada1 = QStringLiteral("PRG"),
                               .CampoEntrada2 = QStringLiteral("DAT"),
                               .EntradaSegundaValor = QStringLiteral("8"),
                               .CampoSalida1 = QStringLiteral("EMP"),
                               .CamposGrid = Columnas,
                               .Mayusculas = true,
                               .LongitudEdit = 6,
                               .Titulo = Titulo,
                               .TituloEsp = TituloEsp,
                               .WidthEntrada = 60,
                               .WidthSalida = 250});
}

void FiltrarEmpresaOrigen(TEntradaConsulta* Campo) {
  if (TAplicacion* a = ObtenerAplicacion()) Campo->SQLGrid = FiltroEmpresasOrigen(a->BDatos);
}

int DigitosEmpresaOrigen(const QString& Codigo) {
  TAplicacion* a = ObtenerAplicacion();
  const QString codigo = Codigo.trimmed();
  if (!a || codigo.isEmpty() || codigo.compare(a->BDatos.trimmed(), Qt::CaseInsensitive) == 0)
    return ParametrosActual().DigitosPlan;
  TEmpresaOrigen origen(*a, {});
  origen.Elegir(codigo);
  return origen.DigitosOrigen();
}

void AplicarBarraImportacion(TBarra* Barra, TControlDatos* Foco) {
  Barra->Aplicar({.Name = QStringLiteral("Barra1"),
                  .Botones = BotonesFunciones({QStringLiteral("Proceso*Comenzar importación")}),
                  .CampoFoco = Foco,
                  .Construir = true});
}

void ImportarDeOrigen(TEntradaConsulta* Campo, const QList<int>& Ficheros,
                      const std::function<void(TEmpresaOrigen& Origen)>& Paso) {
  TAplicacion* a = ObtenerAplicacion();
  if (!a) return;
  TEmpresaOrigen origen(*a, Ficheros);
  const QString codigo = Campo->Valor().toString().trimmed();
  if (!codigo.isEmpty()) origen.Elegir(codigo);
  Paso(origen);
}
