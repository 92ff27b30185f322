#include "tax/data/ModelosAgencia.h"

#include "app/Aplicacion.h"
#include "app/ValoresConfigurados.h"
#include "common/FicheroAgencia.h"
#include "common/FuncionesNumeros.h"

void AnadirErrorModelo(int& NumeroErrores, TErroresModelo& Errores, const QString& Texto) {
  if (NumeroErrores < 100) ++NumeroErrores;
  Errores[NumeroErrores] = Texto;
}

void AnadirErrorModulo(int& NumeroErrores, TErroresModelo& Errores, const QString& Texto) {
  if (NumeroErrores >= 100) return;
  ++NumeroErrores;
  Errores[NumeroErrores] = Texto;
}

void LimpiarErroresModelo(int& NumeroErrores, TErroresModelo& Errores) {
  NumeroErrores = 0;
  Errores.Limpiar();
}

QString TextoPeriodo(TiposdePeriodo TipodePeriodo, int Periodo) {
  if (TipodePeriodo == tpMensual) return EnteroATexto(Periodo, 2);
  return EnteroATexto(Periodo, 1) + QLatin1Char('T');
}

bool PeriodoValido(TiposdePeriodo TipodePeriodo, int Periodo) {
  return Periodo >= 1 && Periodo <= (TipodePeriodo == tpMensual ? 12 : 4);
}

TIdentificacionPrograma IdentificacionPrograma() {
  TIdentificacionPrograma programa;
  TAplicacion* aplicacion = ObtenerAplicacion();
  if (!aplicacion) return programa;
  programa.Aplicacion = aplicacion->Aplicacion;
  programa.VersionPrograma = aplicacion->VersionPrograma;
  programa.NIFDesarrollador =
      LeerValoresConfigurados(aplicacion->DiscoPrograma, aplicacion->RutaRaiz).NIFDesarrollador.trimmed();
  return programa;
}

QString RechazoEjercicioSinDiseno(const QString& Modelo, int Ejercicio) {
  if (Ejercicio <= kUltimoEjercicioDisenos) return QString();
  return QStringLiteral("El programa no dispone del diseño del modelo %1 del ejercicio %2: "
                        "el último ejercicio que conoce es %3")
      .arg(Modelo)
      .arg(Ejercicio)
      .arg(kUltimoEjercicioDisenos);
}

QString VersionFichero(const TIdentificacionPrograma& Programa) {
  const QString letra = Programa.Aplicacion.mid(3, 1);
  const QString version = QString::number(qMax(Programa.VersionPrograma, 0)).left(3);
  return (letra + version).leftJustified(4, QLatin1Char(' '), true);
}

bool ImporteNulo(double Importe) { return Redondear(2, Importe) == 0.0; }

bool EscribirFicheroModelo(const TFicheroModelo& Fichero, const QString& Carpeta, const QString& Nombre) {
  if (!Fichero.Rechazos.isEmpty() || !EsNombreFicheroPlano(Nombre)) return false;
  return EscribirFicheroAgencia(Carpeta, Nombre, Fichero.Lineas, TCodigoPagina::Iso88591, Fichero.SinSaltoFinal);
}
