#include "corptax/data/FicheroImpuesto2013.h"

#include <algorithm>

#include "accounting/ParametrosEmpresa.h"
#include "common/CodigosIdentificacion.h"
#include "common/FicheroAgencia.h"
#include "corptax/data/CasillasImpuesto.h"
#include "corptax/data/EstadoImpuesto200.h"
#include "corptax/data/ModelosPDFSociedades.h"
#include "data/Importes.h"

namespace {

bool CodigoPlano(const QString& Codigo) {
  if (Codigo.isEmpty()) return false;
  for (const QChar c : Codigo) {
    const char16_t u = c.unicode();
    const bool valido = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9');
    if (!valido) return false;
  }
  return true;
}

// A caption dd/mm/yyyy as yyyymmdd.
int FechaDeTitulo(const QString& Titulo) {
  return (Titulo.mid(6, 4) + Titulo.mid(3, 2) + Titulo.mid(0, 2)).toInt();
}

// The marks the 2013 file always carries as "0".
bool MarcaACero2013(int m) {
  return m == 36 || (m >= 40 && m <= 42) || (m >= 50 && m <= 55) || m == 57 || m == 58 || m == 59 || m == 61;
}

QString Casilla(int Numero) { return QStringLiteral("C%1").arg(Numero, 4, 10, QLatin1Char('0')); }

}  // namespace

bool NombreFicheroImpuesto2013(const QString& BDatos, const TEstadoImpuesto200& Estado, QString& Nombre) {
  Nombre.clear();
  if (!EsNombreFicheroPlano(BDatos) || !CodigoPlano(Estado.Periodo)) return false;
  Nombre = BDatos + QLatin1Char('_') + (Estado.Complementaria == 2 ? QStringLiteral("C") : QString()) +
           QStringLiteral("200_") + Estado.Periodo + QStringLiteral(".200");
  return true;
}

void RellenarIdentificacion2013(const TCasillasImpuesto& Casillas, const TEstadoImpuesto200& Estado,
                                const TParametrosActual& Parametros, RegistroModelo200_2013& Registro) {
  Registro.RutaInternet = Parametros.RutaFicherosAEAT;
  Registro.FechaDesde = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1001")));
  Registro.FechaHasta = FechaDeTitulo(Casillas.Texto(QStringLiteral("C1002")));
  Registro.TipoEjercicio = Casillas.Texto(QStringLiteral("C1003")).trimmed().toInt();
  Registro.CNAE = Parametros.CNAE93Actividad;
  Registro.NIF = Parametros.CIF;
  Registro.Nombre = Parametros.Nombre;
  Registro.Telefono = Parametros.Telefono;
  for (int m = 1; m <= std::min(64, Registro.Marcas.Ultimo()); ++m) {
    const bool marcada = !MarcaACero2013(m) && Casillas.Texto(Casilla(m)) == QStringLiteral("X");
    Registro.Marcas[m] = marcada ? QStringLiteral("1") : QStringLiteral("0");
  }
  if (Casillas.Texto(QStringLiteral("C0051")) == QStringLiteral("X"))
    Registro.TipoBalance = 2;
  else if (Casillas.Texto(QStringLiteral("C0052")) == QStringLiteral("X"))
    Registro.TipoBalance = 3;
  Registro.TipoPyG = Estado.TipodePlan == 2 ? 2 : 3;
  Registro.PersonalFijo = Casillas.Importe(QStringLiteral("C0041"));
  Registro.PersonalNoFijo = Casillas.Importe(QStringLiteral("C0042"));
  Registro.Secretario = Casillas.Texto(QStringLiteral("C1006"));
  Registro.NIFSecretario = Casillas.Texto(QStringLiteral("C1007"));
  Registro.IRNR = Casillas.Valor(QStringLiteral("C1008")).toInt();
  for (int i = 1; i <= 3; ++i) {
    Registro.NombreRepres[i] = Parametros.NombreRepresentante[i];
    Registro.NIFRepres[i] = Parametros.NIFRepresentante[i];
    Registro.FechaRepres[i] = Parametros.PoderRepresentante[i];
    Registro.NotariaRepres[i] = Parametros.NotariaRepresentante[i];
  }
  if (Casillas.Texto(QStringLiteral("C0176")) == QStringLiteral("X")) {
    Registro.Complementaria = true;
    Registro.Justificante = Casillas.Texto(QStringLiteral("C1020"));
  }
}

int NumeroPaginas2Impuesto200(int Personas, int Participaciones) {
  // Trunc((N - 1) / k) + 1 with real division: 0 rows give one sheet.
  auto hojas = [](int n, int k) { return static_cast<int>((n - 1) / static_cast<double>(k)) + 1; };
  return std::max(hojas(Personas, 6), hojas(Participaciones, 4));
}

namespace {

// Fills positions 1, 2 ... of Serie with the amounts the boxes show.
void Importes(const TCasillasImpuesto& Casillas, TSerie200<double>& Serie, int Desde,
              std::initializer_list<const char*> Nombres) {
  int i = Desde;
  for (const char* n : Nombres) {
    if (i <= Serie.Ultimo()) Serie[i] = Casillas.Importe(QString::fromLatin1(n));
    ++i;
  }
}

void Rango(const TCasillasImpuesto& Casillas, TSerie200<double>& Serie, int Desde, int Primera, int Ultima) {
  for (int n = Primera; n <= Ultima; ++n, ++Desde)
    if (Desde <= Serie.Ultimo()) Serie[Desde] = Casillas.Importe(Casilla(n));
}

int Hojas(int Filas, int PorHoja) { return (Filas + PorHoja - 1) / PorHoja; }

}  // namespace

void RellenarCasillasPaginas19a22_2013(const TCasillasImpuesto& Casillas, RegistroModelo200_2013& Registro) {
  Registro.EstableciPagina19 = static_cast<int>(Casillas.Importe(QStringLiteral("C1400")));
  Importes(Casillas, Registro.ImportesPagina19, 1, {"C0987", "C0988", "C0989"});

  TSerie200<double>& p20 = Registro.ImportesPagina20;
  Rango(Casillas, p20, 1, 1316, 1321);
  Importes(Casillas, p20, 7, {"C1334", "C1335"});
  Rango(Casillas, p20, 9, 1322, 1333);
  Importes(Casillas, p20, 21, {"C1374", "C1375"});

  // The yearly table: entries and labels alike read as the amount shown.
  Importes(Casillas, Registro.ImportesAnoPagina20, 1,
           {"C0673", "C0674", "C0676", "C0677", "C0678", "C0679", "C0680", "C0681", "C0682", "C0683",
            "C0684", "C0685", "C0686", "C0687", "C0688", "C0689", "C0690", "C0691", "C0692", "C0693",
            "C0623", "C0624", "C0672", "C0279", "C0280", "C0281", "C0587", "C0515", "C0900", "C1125",
            "C1126", "C1127", "C1117", "C1118", "C1119", "C1772", "C1773", "C1777", "C0907", "C0908",
            "C0909", "C0910", "C0911", "C0912", "C0935", "C0936", "C0937", "C0694", "C1371", "C0695"});

  Registro.TipoPagina21 = Casillas.Texto(QStringLiteral("C1378"));
  Registro.FechaPagina21 = Casillas.Valor(QStringLiteral("C1383")).toInt();
  Registro.TextoPagina21[1] = Casillas.Texto(QStringLiteral("C1380"));
  Registro.TextoPagina21[2] = Casillas.Texto(QStringLiteral("C1382"));
  Registro.NIFPagina21[1] = Casillas.Texto(QStringLiteral("C1379"));
  Registro.NIFPagina21[2] = Casillas.Texto(QStringLiteral("C1381"));
  Importes(Casillas, Registro.ImportesPagina21, 1, {"C1634", "C1635", "C1636"});
  Registro.HayPagina21 = !Registro.NIFPagina21[1].isEmpty() || !Registro.NIFPagina21[2].isEmpty();
  for (int i = 1; i <= 3; ++i) Registro.HayPagina21 = Registro.HayPagina21 || Registro.ImportesPagina21[i] != 0;

  Registro.PorcTransparente = Casillas.Importe(QStringLiteral("B0060"));
  Importes(Casillas, Registro.ImportesPagina22, 1, {"C1368", "C1369", "C1223", "C1224", "B0062", "C1225", "C1226"});
}

void CerrarPagina22_2013(int Miembros, int Deducciones, RegistroModelo200_2013& Registro) {
  Registro.NumeroPaginas22 = std::max(Hojas(Miembros, 25), Hojas(Deducciones, 4));
  Registro.HayPagina22 = Registro.NumeroPaginas22 > 0;
  for (int i = 1; i <= Registro.ImportesPagina22.Ultimo(); ++i)
    Registro.HayPagina22 = Registro.HayPagina22 || Registro.ImportesPagina22[i] != 0;
}

double BaseMiembroUTE2013(const TCasillasImpuesto& Casillas, double Porcentaje) {
  return RedondearImporte(Casillas.Importe(QStringLiteral("C1369")) * Porcentaje / 100.0);
}

void RellenarCierre2013(const TCasillasImpuesto& Casillas, const TParametrosActual& Parametros,
                        RegistroModelo200_2013& Registro) {
  Importes(Casillas, Registro.ImportesPaginaDID, 1, {"C1361", "C1362", "C1363", "C1345", "C1351"});
  auto marcada = [&](const char* n) { return Casillas.Marcada(QString::fromLatin1(n)); };
  Registro.LetrasPaginaDID[1] = marcada("C1347")   ? QStringLiteral("D")
                                : marcada("C1346") ? QStringLiteral("R")
                                                   : QStringLiteral(" ");
  if (!Casillas.Texto(QStringLiteral("Banco1")).isEmpty()) Registro.BancoDevolucion = CCCaIBAN(Parametros.CCC, false);
  Registro.LetrasPaginaDID[2] = marcada("C1349")   ? QStringLiteral("H")
                                : marcada("C1350") ? QStringLiteral("I")
                                : marcada("C1360") ? QStringLiteral("U")
                                                   : QStringLiteral(" ");
  if (!Casillas.Texto(QStringLiteral("Banco2")).isEmpty()) Registro.BancoIngreso = CCCaIBAN(Parametros.CCC, false);
  Registro.LetrasPaginaDID[3] =
      Casillas.Texto(QStringLiteral("C1353")) == QStringLiteral("X") ? QStringLiteral("1") : QStringLiteral("0");
}
